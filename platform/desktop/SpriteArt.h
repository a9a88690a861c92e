#pragma once
// Sprites by name, drawn without art files (see platform/SpriteNames.h for the names it knows):
// combatant figures shaped by role, coloured by element and marked by grade; battle backgrounds;
// the display visuals of skills and status effects; and for any other name a rounded tile in a
// colour of its own with a short label. A PNG at <content>/Sprites/<name>.png, with ':' and '/'
// written as '_', is drawn instead when it exists.
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/desktop/Painter.h"

namespace ravenmark {

class TextPainter;

class SpriteArt {
  public:
    SpriteArt(SDL_Renderer* renderer, TextPainter& text, std::string spritesFolder);
    ~SpriteArt();
    SpriteArt(const SpriteArt&) = delete;
    SpriteArt& operator=(const SpriteArt&) = delete;

    // Draws the sprite over `frame` (local -0.5 .. 0.5), tinted; `time` in seconds animates
    // flames, sparks and glows.
    void Draw(Painter& painter, std::string_view name, const Frame2D& frame, Color tint, double time);
    // A beam or chain line between two screen points, in the look its texture name asks for.
    void Beam(Painter& painter, std::string_view texture, Point a, Point b, float width, Color tint,
              double time, float textureOffset);

    // The colour a name is drawn in when nothing else decides it: the same for the same name.
    static Color ColorOfName(std::string_view name);
    static Color ElementColor(std::string_view element);

    // Drawn sprites kept as textures, one per name and pixel size; dropped when there are too
    // many (a window resized many times) or the renderer loses its textures.
    void DropStills();
    size_t stillCount() const { return stills_.size(); }
    static constexpr size_t kMaxStills = 400;
    static constexpr float kStillPad = 1.3f;  // figures reach a little outside their box

  private:
    SDL_Texture* PngFor(std::string_view name);
    SDL_Texture* Still(Painter& p, std::string_view name, const Frame2D& f, float pad);
    void DrawStill(Painter& p, std::string_view name, const Frame2D& f, Color tint);
    void Blit(SDL_Texture* texture, const Frame2D& f, Color tint, float pad);
    void Figure(Painter& p, std::string_view role, std::string_view element, std::string_view grade,
                const Frame2D& f, Color tint);
    void Background(Painter& p, int number, const Frame2D& f, Color tint);
    void Effect(Painter& p, std::string_view kind, std::string_view element, const Frame2D& f, Color tint,
                double time);
    void Tile(Painter& p, std::string_view name, const Frame2D& f, Color tint);

    SDL_Renderer* renderer_;
    TextPainter& text_;
    std::string spritesFolder_;
    std::map<std::string, SDL_Texture*, std::less<>> pngs_;  // null: looked for, not there
    std::map<std::string, SDL_Texture*> stills_;
};

}  // namespace ravenmark
