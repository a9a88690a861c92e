#pragma once
#include <string>

#include "foundation/Singletons.h"
#include "foundation/presentation/SpriteAtlas.h"

namespace ravenmark {

// Icons by name from the two atlases. A lookup that finds nothing answers the
// empty image, which the renderer draws as a blank.
class SpriteSystem final : public ComponentOf<SpriteSystem, SimpleStaticMono<SpriteSystem>> {
  public:
    SpriteAtlas uiIconAtlas{"UIIcons", {}};
    SpriteAtlas pointIconsAtlas{"PointIcons", {}};

    // The interface icon, looked for first among the interface icons, then
    // among the point icons.
    std::string GetUIIcons(const std::string& spriteName) const;
    // The character icon named by its number, among the point icons.
    std::string GetCharacterIcons(int num) const;

    // The icons the interface itself names: every currency and scroll kind, experience and
    // the battle positions.
    void AddDefaultIcons();

  private:
    void OnAwake() override { AddDefaultIcons(); }
};

}  // namespace ravenmark
