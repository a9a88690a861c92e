/*
 * Finds canvas rectangles by working down from the canvas: each level is placed in its parent's
 * rectangle, shifted if it is the content of a scrolled list, then moved and scaled by its own
 * transform. The resulting rectangle and accumulated scale are the input of the next level, so
 * these steps must keep their order.
 */
#include "platform/CanvasPlacement.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

CanvasRect CanvasRect::Intersect(const CanvasRect& o) const {
    CanvasRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                 std::min(yMax, o.yMax)};
    // Rectangles that do not overlap collapse to zero size instead of a negative one, and Contains
    // then rejects every point.
    if (r.xMax < r.xMin) r.xMax = r.xMin;
    if (r.yMax < r.yMin) r.yMax = r.yMin;
    return r;
}

CanvasRect PlaceInParent(const RectLayout& layout, const CanvasRect& parent, float parentScale) {
    CanvasRect r;
    // With a parent from 100 to 500, an anchor of 0.5, an offset of -20 and a scale of 2, the edge
    // lies at 100 + 200 - 40 = 260.
    r.xMin = parent.xMin + parent.width() * layout.anchorMin.x + layout.offsetMin.x * parentScale;
    r.yMin = parent.yMin + parent.height() * layout.anchorMin.y + layout.offsetMin.y * parentScale;
    r.xMax = parent.xMin + parent.width() * layout.anchorMax.x + layout.offsetMax.x * parentScale;
    r.yMax = parent.yMin + parent.height() * layout.anchorMax.y + layout.offsetMax.y * parentScale;
    return r;
}

CanvasRect ApplyOwnTransform(const GameObject& object, CanvasRect r, float parentScale, Vector2 pivot,
                             float& scale) {
    const Transform& t = object.transform();
    r.xMin += t.localPosition.x * parentScale, r.xMax += t.localPosition.x * parentScale;
    r.yMin += t.localPosition.y * parentScale, r.yMax += t.localPosition.y * parentScale;
    const float sx = t.localScale.x, sy = t.localScale.y;
    if (sx != 1.0f || sy != 1.0f) {
        // The pivot point stays fixed: an edge pair 0 and 100 with pivot 0.5 and scale 2 becomes
        // -50 and 150.
        const float px = r.xMin + r.width() * pivot.x, py = r.yMin + r.height() * pivot.y;
        r = {px + (r.xMin - px) * sx, py + (r.yMin - py) * sy, px + (r.xMax - px) * sx,
             py + (r.yMax - py) * sy};
    }
    scale = parentScale * std::max(sx, sy);
    return r;
}

std::optional<CanvasRect> CanvasRectOf(const GameObject& object) {
    // The chain from the canvas down to the object.
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The canvas object stays out of the chain, because its rectangle is simply the reference
        // resolution.
        if ((canvas = o->GetComponent<Canvas>())) break;
        chain.push_back(o);
    }
    if (!canvas) return std::nullopt;
    CanvasRect rect{0, 0, canvas->referenceResolution.x, canvas->referenceResolution.y};
    float scale = 1.0f;
    const GameObject* parent = canvas->gameObject();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject& o = **it;
        const RectLayout* layout = o.GetComponent<RectLayout>();
        // An object without a layout fills its parent's rectangle.
        CanvasRect placed = layout ? PlaceInParent(*layout, rect, scale) : rect;
        const ScrollRect* scroll = parent->GetComponent<ScrollRect>();
        if (scroll && scroll->content == &o) {
            placed.xMin += scroll->scrollOffset.x, placed.xMax += scroll->scrollOffset.x;
            placed.yMin += scroll->scrollOffset.y, placed.yMax += scroll->scrollOffset.y;
        }
        // `scale` goes in by value as the parent's scale and by reference as the result, so the
        // old value is copied before it is overwritten.
        rect = ApplyOwnTransform(o, placed, scale, layout ? layout->pivot : Vector2{0.5f, 0.5f}, scale);
        parent = &o;
    }
    return rect;
}

}  // namespace ravenmark
