#include "platform/desktop/PointerInput.h"

#include "platform/desktop/WorldMapping.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

bool TakesPointer(const GameObject& object) {
    if (object.GetComponent<Button>()) return true;
    const Image* image = object.GetComponent<Image>();
    return image && image->enabled && image->raycastTarget;
}

// Finds the node of `object` in the layers (for the rectangles of a scroll list and its content).
const CanvasNode* NodeOf(const std::vector<CanvasLayer>& layers, const GameObject* object) {
    for (const CanvasLayer& layer : layers) {
        for (const CanvasNode& node : layer.nodes) {
            if (node.object == object) return &node;
        }
    }
    return nullptr;
}

}  // namespace

CanvasMapping MappingFor(const CanvasLayer& layer, const PixelRect& viewport) {
    return CanvasMapping::Fit(viewport, layer.canvas->referenceResolution.x,
                              layer.canvas->referenceResolution.y);
}

PointerHit HitTest(const std::vector<CanvasLayer>& layers, const PixelRect& viewport, float sx, float sy) {
    if (!viewport.Contains(sx, sy)) return {};
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const CanvasMapping mapping = MappingFor(*layer, viewport);
        float cx = 0, cy = 0;
        mapping.ToCanvas(sx, sy, cx, cy);
        for (auto node = layer->nodes.rbegin(); node != layer->nodes.rend(); ++node) {
            if (!TakesPointer(*node->object) || !node->rect.Contains(cx, cy)) continue;
            if (node->clip && !node->clip->Contains(cx, cy)) continue;
            PointerHit hit;
            hit.target = node->object;
            hit.button = node->object->GetComponentInParent<Button>();
            hit.scroll = node->object->GetComponentInParent<ScrollRect>();
            return hit;
        }
    }
    return {};
}

// The topmost shown, interactable button that lives in the world under the pointer
// (targeting rings over the combatants), or none.
static PointerHit HitTestWorld(const Scene& scene, const PixelRect& viewport, float sx, float sy) {
    const Camera* camera = WorldMapping::MainCamera(scene);
    if (!camera || !viewport.Contains(sx, sy)) return {};
    const WorldMapping map = WorldMapping::For(*camera, viewport);
    const std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (!button->interactable || !IsWorldUi(*button->gameObject())) continue;
        if (WorldUiBox(*button->gameObject(), map, {1.0f, 1.0f}).Contains(sx, sy)) {
            PointerHit hit;
            hit.target = button->gameObject();
            hit.button = button;
            return hit;
        }
    }
    return {};
}

// The canvases lie over the world: the world is hit only where no canvas target is.
static PointerHit HitAnything(const Scene& scene, const PixelRect& viewport, float sx, float sy) {
    PointerHit hit = HitTest(LayOutCanvases(scene), viewport, sx, sy);
    return hit.target ? hit : HitTestWorld(scene, viewport, sx, sy);
}

void PointerInput::Press(float sx, float sy) {
    const PointerHit hit = HitAnything(scene_, viewport_(), sx, sy);
    pressed_ = true;
    dragging_ = false;
    pressedButton_ = hit.button;
    pressedScroll_ = hit.scroll;
    startX_ = lastX_ = sx;
    startY_ = lastY_ = sy;
}

void PointerInput::Forget() {
    pressed_ = false;
    dragging_ = false;
    pressedButton_ = nullptr;
    pressedScroll_ = nullptr;
}

void PointerInput::Move(float sx, float sy) {
    if (!pressed_) return;
    if (!dragging_ && std::hypot(sx - startX_, sy - startY_) >= kDragThreshold) dragging_ = true;
    if (dragging_ && pressedScroll_) {
        const float scale = CanvasMapping::Fit(viewport_(), 1920, 1080).scale;
        // Screen y grows downwards, canvas y upwards: dragging up moves the content up.
        ScrollBy(*pressedScroll_, (sx - lastX_) / scale, -(sy - lastY_) / scale);
    }
    lastX_ = sx;
    lastY_ = sy;
}

void PointerInput::Release(float sx, float sy) {
    if (!pressed_) return;
    Move(sx, sy);
    pressed_ = false;
    if (dragging_) return;
    const PointerHit hit = HitAnything(scene_, viewport_(), sx, sy);
    // The button may have been destroyed by something the press started; only a button that is
    // still the one under the pointer is clicked.
    if (hit.button && hit.button == pressedButton_) hit.button->Click();
    pressedButton_ = nullptr;
    pressedScroll_ = nullptr;
}

void PointerInput::Wheel(float sx, float sy, float notches) {
    const PointerHit hit = HitTest(LayOutCanvases(scene_), viewport_(), sx, sy);
    if (!hit.scroll) return;
    if (hit.scroll->vertical)
        ScrollBy(*hit.scroll, 0, -notches * kWheelStep);
    else
        ScrollBy(*hit.scroll, notches * kWheelStep, 0);
}

void PointerInput::ScrollBy(ScrollRect& scroll, float dx, float dy) {
    const auto layers = LayOutCanvases(scene_);
    const CanvasNode* view = NodeOf(layers, scroll.gameObject());
    const CanvasNode* content = scroll.content ? NodeOf(layers, scroll.content) : nullptr;
    if (!view || !content) return;
    // The content may move until its far edge meets the list's: vertically from its top at
    // the list's top (offset 0) down to its bottom at the list's bottom; horizontally likewise.
    const float maxY = std::max(0.0f, content->rect.height() - view->rect.height());
    const float maxX = std::max(0.0f, content->rect.width() - view->rect.width());
    if (scroll.vertical) scroll.scrollOffset.y = std::clamp(scroll.scrollOffset.y + dy, 0.0f, maxY);
    if (scroll.horizontal) scroll.scrollOffset.x = std::clamp(scroll.scrollOffset.x + dx, -maxX, 0.0f);
}

}  // namespace ravenmark
