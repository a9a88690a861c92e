/*
 * Composes world position, scale and rotation by walking up the parents on each call, with nothing
 * cached, so a change to a parent shows at once in its children. An object without a parent uses
 * its local values as world values. SetPosition goes the other way, through the parent's inverse
 * mapping.
 */
#include "platform/Transform.h"

#include <cmath>

#include "platform/GameObject.h"

namespace ravenmark {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

const Transform* ParentTransform(const GameObject* owner) {
    const GameObject* parent = owner->parent();
    return parent ? &parent->transform() : nullptr;
}
}  // namespace

// Scales, then rotates, then moves. With scale 2, rotation 90 and position (5, 0, 0), the local
// point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scale = lossyScale();
    const float angle = rotation() * kDegToRad;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector3 scaled = Scale(local, scale);
    const Vector3 rotated{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z};
    return position() + rotated;
}

// Undoes TransformPoint in reverse order: move back, rotate by the negative angle, then divide by
// the scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 scale = lossyScale();
    const float angle = -rotation() * kDegToRad;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector3 d = world - position();
    const Vector3 rotated{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
    auto divide = [](float v, float k) { return k == 0.0f ? 0.0f : v / k; };
    return {divide(rotated.x, scale.x), divide(rotated.y, scale.y), divide(rotated.z, scale.z)};
}

Vector3 Transform::position() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentTransform(owner_);
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? Scale(parent->lossyScale(), localScale) : localScale;
}

float Transform::rotation() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->rotation() + localRotation : localRotation;
}

}  // namespace ravenmark
