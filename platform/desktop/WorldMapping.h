#pragma once
// World units to screen pixels for the main camera's view of the game viewport, and
// the world-space interface elements (heads-up displays, floating texts, targeting
// buttons): their rectangle layout is read in canvas pixels at 100 to a world unit.
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "platform/desktop/GameViewport.h"
#include "platform/desktop/Painter.h"

namespace ravenmark {

struct WorldMapping {
    float cx = 0, cy = 0, ppu = 1, centerX = 0, centerY = 0;
    Point ToScreen(Vector3 p) const { return {centerX + (p.x - cx) * ppu, centerY - (p.y - cy) * ppu}; }

    // The main camera (the first camera when none is marked main), or null.
    static const Camera* MainCamera(const Scene& scene);
    static WorldMapping For(const Camera& camera, const PixelRect& viewport);
};

inline constexpr float kWorldUiPixelsPerUnit = 100.0f;

// True for an interface element that lives in the world, not under a canvas.
bool IsWorldUi(const GameObject& object);

// The screen box of a world-space element: its layout's size (or a sprite's size, or
// `fallback` world units) around its position, scaled by its transform.
PixelRect WorldUiBox(const GameObject& object, const WorldMapping& map, Vector2 fallback = {2.0f, 0.5f});

}  // namespace ravenmark
