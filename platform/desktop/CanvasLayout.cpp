/*
 * Turns the object trees under the outermost canvases into flat lists of placed rectangles, and
 * converts between canvas and screen pixels. LayOutCanvases starts Walk on a canvas's children;
 * Walk places an object in its parent's rectangle, appends it and descends with the result, so
 * parents come before their children. Canvas y runs upwards and screen y downwards, which is why
 * the CanvasMapping conversions flip it.
 */
#include "platform/desktop/CanvasLayout.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

void Walk(GameObject& object, const CanvasRect& parentRect, float parentScale,
          const std::optional<CanvasRect>& clip, Vector2 scrollShift, std::vector<CanvasNode>& out) {
    // An inactive object hides its whole subtree.
    if (!object.activeSelf()) return;
    const RectLayout* layout = object.GetComponent<RectLayout>();
    // Without a layout the object fills its parent's rectangle.
    CanvasRect rect = layout ? PlaceInParent(*layout, parentRect, parentScale) : parentRect;
    rect.xMin += scrollShift.x, rect.xMax += scrollShift.x;
    rect.yMin += scrollShift.y, rect.yMax += scrollShift.y;
    float scale = parentScale;
    rect = ApplyOwnTransform(object, rect, parentScale, layout ? layout->pivot : Vector2{0.5f, 0.5f}, scale);
    out.push_back({&object, rect, clip, scale});

    std::optional<CanvasRect> childClip = clip;
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    // The list's own node keeps the outer clip; its children get the overlap of both, so nested
    // lists cut twice.
    if (scroll) childClip = clip ? clip->Intersect(rect) : rect;
    for (const auto& child : object.children()) {
        Vector2 shift;
        // Just the content gets the shift; its descendants follow because they are placed in its
        // moved rectangle.
        if (scroll && child.get() == scroll->content)
            shift = {scroll->scrollOffset.x, scroll->scrollOffset.y};
        Walk(*child, rect, scale, childClip, shift, out);
    }
}

}  // namespace

CanvasMapping CanvasMapping::Fit(const PixelRect& viewport, float referenceWidth, float referenceHeight) {
    CanvasMapping m;
    m.viewport = viewport;
    m.referenceWidth = referenceWidth > 0 ? referenceWidth : 1920;
    m.referenceHeight = referenceHeight > 0 ? referenceHeight : 1080;
    // The smaller ratio fits both ways: 1920 x 1080 in a 1600 x 1200 viewport becomes 1600 x 900,
    // with 150 pixels left free above and below.
    m.scale = std::min(viewport.w / m.referenceWidth, viewport.h / m.referenceHeight);
    m.offsetX = viewport.x + (viewport.w - m.referenceWidth * m.scale) * 0.5f;
    m.offsetY = viewport.y + (viewport.h - m.referenceHeight * m.scale) * 0.5f;
    return m;
}

PixelRect CanvasMapping::ToScreen(const CanvasRect& r) const {
    return {offsetX + r.xMin * scale, offsetY + (referenceHeight - r.yMax) * scale, r.width() * scale,
            r.height() * scale};
}

void CanvasMapping::ToCanvas(float sx, float sy, float& cx, float& cy) const {
    cx = (sx - offsetX) / scale;
    cy = referenceHeight - (sy - offsetY) / scale;
}

std::vector<CanvasLayer> LayOutCanvases(const Scene& scene) {
    std::vector<CanvasLayer> layers;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        GameObject* object = canvas->gameObject();
        const GameObject* outer = object->parent();
        if (outer && outer->GetComponentInParent<Canvas>()) continue;  // drawn with the outer canvas
        CanvasLayer layer{canvas, {}};
        const CanvasRect root{0, 0, canvas->referenceResolution.x, canvas->referenceResolution.y};
        // The canvas itself always covers the reference resolution, whatever its own layout says.
        layer.nodes.push_back({object, root, std::nullopt, 1.0f});
        for (const auto& child : object->children())
            Walk(*child, root, 1.0f, std::nullopt, {}, layer.nodes);
        layers.push_back(std::move(layer));
    }
    // Stable, so canvases with equal order keep the order in which the scene returned them.
    std::stable_sort(layers.begin(), layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    return layers;
}

}  // namespace ravenmark
