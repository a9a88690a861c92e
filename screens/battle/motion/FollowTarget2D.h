#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// A camera-style follower in the picture plane: eases `moveTarget` towards
// `followTarget` (plus a kept distance), within limits and with either axis
// locked, or jumps there without smoothing.
class FollowTarget2D final : public ComponentOf<FollowTarget2D> {
  public:
    static constexpr float kFixedStep = 0.02f;

    GameObject* moveTarget = nullptr;
    GameObject* followTarget = nullptr;
    bool allowMove = true;
    bool isFixedUpdate = false;
    bool smoothFollowing = true;
    float followSpeed = 10.0f;
    bool positionLimit = false;
    Vector2 minPos;
    Vector2 maxPos;
    bool lockGlobalX = false;
    float lockGlobalPosX = 0.0f;
    bool lockGlobalY = false;
    float lockGlobalPosY = 0.0f;
    bool keepingDistance = false;
    Vector2 keepingDistancePosition;

    void SetMoveTarget(GameObject* target) { moveTarget = target; }
    void SetFollowTarget(GameObject* target) { followTarget = target; }
    void SetMinPos(Vector2 pos) { minPos = pos; }
    void SetMaxPos(Vector2 pos) { maxPos = pos; }

    void OnEnable() override;
    void RemapReferences(const ObjectRemap& remap) override {
        remap.Apply(moveTarget);
        remap.Apply(followTarget);
    }

  private:
    Routine Follow();
    void StepOnce(float step);
};

}  // namespace ravenmark
