#pragma once
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// Position, scale and rotation (degrees about z) of a scene object, relative
// to its parent. World values are composed through the parents on request.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    float localRotation = 0.0f;

    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float rotation() const;

    // Maps a point from this object's local space to the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject* gameObject() const { return owner_; }

  private:
    friend class GameObject;
    GameObject* owner_;
};

}  // namespace ravenmark
