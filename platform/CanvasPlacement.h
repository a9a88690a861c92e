#pragma once
// Where an interface object lies on its canvas: the rule of anchors, offsets, the object's own
// transform and the scroll of the lists around it. The renderer and the pointer lay out whole
// canvases with it; a screen asks it where one object is (to put a label over an icon).
#include <optional>

#include "platform/Math.h"

namespace ravenmark {

class GameObject;
class RectLayout;

// A rectangle in canvas pixels, y up from the bottom left (as anchors and offsets are written).
struct CanvasRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Vector2 centre() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    bool Contains(float x, float y) const { return x >= xMin && x < xMax && y >= yMin && y < yMax; }
    CanvasRect Intersect(const CanvasRect& o) const;
};

// The rectangle of an object with this layout inside its parent's rectangle; `parentScale` is
// the scale accumulated by the parents, which offsets follow.
CanvasRect PlaceInParent(const RectLayout& layout, const CanvasRect& parent, float parentScale);
// The object's own transform: moved by its local position, scaled about its pivot. `scale`
// receives the scale its children inherit.
CanvasRect ApplyOwnTransform(const GameObject& object, CanvasRect rect, float parentScale, Vector2 pivot,
                             float& scale);

// The object's rectangle on the canvas above it (scrolled lists included); none when no
// canvas is above it.
std::optional<CanvasRect> CanvasRectOf(const GameObject& object);

}  // namespace ravenmark
