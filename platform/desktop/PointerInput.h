#pragma once
// Turns the pointer (mouse or touch, in screen pixels) into interface actions: a press and a
// release on the same button clicks it; a drag or the wheel scrolls the list under the pointer.
// What a press hits is the topmost shown raycast target under it (a button, or an image that
// takes the pointer, such as a pop-up's backdrop): a target without a button in its parents
// swallows the press, so nothing behind an open pop-up can be clicked.
#include <functional>

#include "platform/desktop/CanvasLayout.h"

namespace ravenmark {

class Button;
class ScrollRect;

struct PointerHit {
    GameObject* target = nullptr;
    Button* button = nullptr;      // the target's own or nearest parent button, if any
    ScrollRect* scroll = nullptr;  // the nearest scroll list around the target, if any
};

// The canvas mapping of a laid-out canvas inside the game viewport.
CanvasMapping MappingFor(const CanvasLayer& layer, const PixelRect& viewport);
PointerHit HitTest(const std::vector<CanvasLayer>& layers, const PixelRect& viewport, float sx, float sy);

class PointerInput {
  public:
    // `viewport` gives the game area at the time of each event (the window may be resized).
    PointerInput(const Scene& scene, std::function<PixelRect()> viewport)
        : scene_(scene), viewport_(std::move(viewport)) {}

    void Press(float sx, float sy);
    void Move(float sx, float sy);
    void Release(float sx, float sy);
    // `notches` > 0 is the wheel turned away from the player: the list moves back to its top.
    void Wheel(float sx, float sy, float notches);
    // The scene was built again: a press held over the old one ends without a click.
    void Forget();

    static constexpr float kDragThreshold = 12.0f;  // screen pixels before a press becomes a drag
    static constexpr float kWheelStep = 80.0f;      // canvas pixels per notch

  private:
    void ScrollBy(ScrollRect& scroll, float dxCanvas, float dyCanvas);

    const Scene& scene_;
    std::function<PixelRect()> viewport_;
    bool pressed_ = false;
    bool dragging_ = false;
    Button* pressedButton_ = nullptr;
    ScrollRect* pressedScroll_ = nullptr;
    float startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace ravenmark
