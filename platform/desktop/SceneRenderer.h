#pragma once
// Draws the scene as it stands, reading it only: the world through the main orthographic
// camera in drawing-layer order, then every interface canvas over it. The game area keeps
// 16:9 inside the output, with black bars on the sides that are left over.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/desktop/CanvasLayout.h"
#include "platform/desktop/FontLookup.h"
#include "platform/desktop/GameViewport.h"

namespace ravenmark {

class Painter;
class SpriteArt;
class TextPainter;
struct WorldMapping;

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, FontFace font, std::string spritesFolder);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws one frame to the renderer's target of `width` x `height` pixels; `time` (seconds)
    // animates the drawn effects.
    void Render(const Scene& scene, int width, int height, double time);
    size_t drawnLastFrame() const { return drawn_; }
    // Forgets the textures made from drawn sprites (the renderer lost them, or to free memory).
    void DropCaches();
    TextPainter& text() { return *text_; }

  private:
    void DrawWorld(const Scene& scene, const PixelRect& viewport, double time);
    void DrawCanvas(const CanvasLayer& layer, const PixelRect& viewport, double time);
    void DrawWorldUi(const GameObject& object, const WorldMapping& map, const PixelRect& viewport,
                     double time);
    void Clip(const PixelRect& viewport, const std::optional<PixelRect>& clip);

    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<SpriteArt> art_;
    size_t drawn_ = 0;
};

}  // namespace ravenmark
