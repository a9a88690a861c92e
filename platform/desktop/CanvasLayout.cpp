#include "platform/desktop/CanvasLayout.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

CanvasRect Place(const RectLayout& layout, const CanvasRect& parent, float parentScale) {
    CanvasRect r;
    r.xMin = parent.xMin + parent.width() * layout.anchorMin.x + layout.offsetMin.x * parentScale;
    r.yMin = parent.yMin + parent.height() * layout.anchorMin.y + layout.offsetMin.y * parentScale;
    r.xMax = parent.xMin + parent.width() * layout.anchorMax.x + layout.offsetMax.x * parentScale;
    r.yMax = parent.yMin + parent.height() * layout.anchorMax.y + layout.offsetMax.y * parentScale;
    return r;
}

// The object's own transform moves it (tweens of pop-ups and texts) and scales it about its pivot.
CanvasRect ApplyTransform(const GameObject& object, CanvasRect r, float parentScale, Vector2 pivot,
                          float& scale) {
    const Transform& t = object.transform();
    r.xMin += t.localPosition.x * parentScale, r.xMax += t.localPosition.x * parentScale;
    r.yMin += t.localPosition.y * parentScale, r.yMax += t.localPosition.y * parentScale;
    const float sx = t.localScale.x, sy = t.localScale.y;
    if (sx != 1.0f || sy != 1.0f) {
        const float px = r.xMin + r.width() * pivot.x, py = r.yMin + r.height() * pivot.y;
        r = {px + (r.xMin - px) * sx, py + (r.yMin - py) * sy, px + (r.xMax - px) * sx,
             py + (r.yMax - py) * sy};
    }
    scale = parentScale * std::max(sx, sy);
    return r;
}

void Walk(GameObject& object, const CanvasRect& parentRect, float parentScale,
          const std::optional<CanvasRect>& clip, Vector2 scrollShift, std::vector<CanvasNode>& out) {
    if (!object.activeSelf()) return;
    const RectLayout* layout = object.GetComponent<RectLayout>();
    CanvasRect rect = layout ? Place(*layout, parentRect, parentScale) : parentRect;
    rect.xMin += scrollShift.x, rect.xMax += scrollShift.x;
    rect.yMin += scrollShift.y, rect.yMax += scrollShift.y;
    float scale = parentScale;
    rect = ApplyTransform(object, rect, parentScale, layout ? layout->pivot : Vector2{0.5f, 0.5f}, scale);
    out.push_back({&object, rect, clip, scale});

    std::optional<CanvasRect> childClip = clip;
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    if (scroll) childClip = clip ? clip->Intersect(rect) : rect;
    for (const auto& child : object.children()) {
        Vector2 shift;
        if (scroll && child.get() == scroll->content)
            shift = {scroll->scrollOffset.x, scroll->scrollOffset.y};
        Walk(*child, rect, scale, childClip, shift, out);
    }
}

}  // namespace

CanvasRect CanvasRect::Intersect(const CanvasRect& o) const {
    CanvasRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                 std::min(yMax, o.yMax)};
    if (r.xMax < r.xMin) r.xMax = r.xMin;
    if (r.yMax < r.yMin) r.yMax = r.yMin;
    return r;
}

CanvasMapping CanvasMapping::Fit(const PixelRect& viewport, float referenceWidth, float referenceHeight) {
    CanvasMapping m;
    m.viewport = viewport;
    m.referenceWidth = referenceWidth > 0 ? referenceWidth : 1920;
    m.referenceHeight = referenceHeight > 0 ? referenceHeight : 1080;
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
    std::stable_sort(layers.begin(), layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    return layers;
}

}  // namespace ravenmark
