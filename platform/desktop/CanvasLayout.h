#pragma once
// The interface canvases as the renderer draws them and the pointer hits them: every shown
// object under a Canvas, in drawing order (canvases by sorting order, then the hierarchy depth
// first, so later siblings lie on top), with its rectangle and the clip of the lists around it.
#include <optional>
#include <vector>

#include "platform/CanvasPlacement.h"
#include "platform/GameObject.h"
#include "platform/desktop/GameViewport.h"

namespace ravenmark {

class Canvas;

struct CanvasNode {
    GameObject* object = nullptr;
    CanvasRect rect;
    std::optional<CanvasRect> clip;  // set inside a scroll list
    float scale = 1.0f;              // accumulated scale of the object and its parents
};

// Maps canvas pixels of one canvas to screen pixels inside the game viewport: the reference
// resolution is fitted into the viewport keeping its proportions.
struct CanvasMapping {
    PixelRect viewport;
    float referenceWidth = 1920, referenceHeight = 1080;
    float scale = 1, offsetX = 0, offsetY = 0;

    static CanvasMapping Fit(const PixelRect& viewport, float referenceWidth, float referenceHeight);
    PixelRect ToScreen(const CanvasRect& r) const;
    // A screen point in canvas pixels (y up).
    void ToCanvas(float sx, float sy, float& cx, float& cy) const;
};

struct CanvasLayer {
    Canvas* canvas = nullptr;
    std::vector<CanvasNode> nodes;
};

// Every active canvas at the top of its own tree, ordered by sorting order (stable), with its
// shown objects laid out. A canvas inside another canvas is laid out as part of the outer one.
std::vector<CanvasLayer> LayOutCanvases(const Scene& scene);

}  // namespace ravenmark
