#pragma once
#include <map>
#include <string>

namespace ravenmark {

// A named set of sprites: each sprite name maps to the image the renderer
// draws (for a packed atlas, "<atlas>/<sprite>").
struct SpriteAtlas {
    std::string name;
    std::map<std::string, std::string> sprites;

    void Add(const std::string& spriteName) { sprites[spriteName] = name + "/" + spriteName; }
    // The image of a sprite, or null when the atlas has no sprite of that name.
    const std::string* GetSprite(const std::string& spriteName) const {
        auto it = sprites.find(spriteName);
        return it == sprites.end() ? nullptr : &it->second;
    }
};

}  // namespace ravenmark
