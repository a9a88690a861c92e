#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// Moves `moveTarget` after `followTarget` every step (a frame, or the fixed
// physics step), either glued at an offset or easing towards it within limits.
class FollowTarget final : public ComponentOf<FollowTarget> {
  public:
    // The fixed physics step, in scaled seconds.
    static constexpr float kFixedStep = 0.02f;

    GameObject* moveTarget = nullptr;
    GameObject* followTarget = nullptr;
    bool allowMove = true;
    bool isFixedUpdate = false;
    bool positionLimit = false;
    bool featFollowDistance = false;
    Vector3 distanceOffset;
    float followSpeed = 10.0f;
    Vector2 minPos;
    Vector2 maxPos;

    void SetTarget(GameObject* target) { followTarget = target; }
    void SetMinPos(Vector2 pos) { minPos = pos; }
    void SetMaxPos(Vector2 pos) { maxPos = pos; }

    void OnEnable() override;
    void RemapReferences(const ObjectRemap& remap) override {
        remap.Apply(moveTarget);
        remap.Apply(followTarget);
    }

  private:
    Routine Follow();
};

}  // namespace ravenmark
