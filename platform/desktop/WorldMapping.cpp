/*
 * Turns world positions into viewport pixels: a camera is picked from the scene, For() reduces it
 * to a centre and a pixels-per-unit scale, and WorldUiBox() puts an element's position through
 * that mapping to place its rectangle.
 */
#include "platform/desktop/WorldMapping.h"

#include <cmath>

namespace ravenmark {

const Camera* WorldMapping::MainCamera(const Scene& scene) {
    const Camera* first = nullptr;
    for (const Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->isMain) return camera;
        if (!first) first = camera;
    }
    return first;
}

WorldMapping WorldMapping::For(const Camera& camera, const PixelRect& viewport) {
    const Vector3 eye = camera.transform().position();
    const float size = camera.orthographicSize > 0 ? camera.orthographicSize : 5.0f;
    // The view is 2 * size units high, so a viewport 600 pixels high at size 5 gives 600 / 10 = 60
    // pixels per unit.
    return {eye.x, eye.y, viewport.h / (2 * size), viewport.x + viewport.w / 2, viewport.y + viewport.h / 2};
}

bool IsWorldUi(const GameObject& object) {
    return object.GetComponentInParent<Canvas>() == nullptr;
}

PixelRect WorldUiBox(const GameObject& object, const WorldMapping& map, Vector2 fallback) {
    Vector2 size = fallback;
    if (const RectLayout* layout = object.GetComponent<RectLayout>()) {
        size = layout->Size() * (1.0f / kWorldUiPixelsPerUnit);
    } else if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
        size = sprite->size;
    }
    const Vector3 scale = object.transform().lossyScale();
    // A negative scale mirrors an element; fabs keeps its width and height positive.
    const float w = size.x * std::fabs(scale.x) * map.ppu;
    const float h = size.y * std::fabs(scale.y) * map.ppu;
    const Point at = map.ToScreen(object.transform().position());
    return {at.x - w / 2, at.y - h / 2, w, h};
}

}  // namespace ravenmark
