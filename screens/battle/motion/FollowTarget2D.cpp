/*
 * A coroutine restarted on each enable supplies the timing, and StepOnce does one move with the
 * step it is given. The fixed mode waits before moving, the frame mode moves before waiting.
 */
#include "screens/battle/motion/FollowTarget2D.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ravenmark {

void FollowTarget2D::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(Follow());
}

void FollowTarget2D::StepOnce(float step) {
    if (!followTarget || !moveTarget) return;
    const Vector3 target = followTarget->transform().position();
    // Without smoothing the kept distance, the limits and the axis locks are all skipped.
    if (!smoothFollowing) {
        moveTarget->transform().SetPosition(target);
        return;
    }
    Vector3 goal = target;
    if (keepingDistance) goal = goal + Vector3{keepingDistancePosition.x, keepingDistancePosition.y, 0.0f};
    const Vector3 from = moveTarget->transform().position();
    // The factor grows with the step: 0.02 at speed 10 covers a fifth of the gap.
    Vector3 next = from + (goal - from) * (step * followSpeed);
    if (positionLimit) {
        next.x = std::clamp(next.x, minPos.x, maxPos.x);
        next.y = std::clamp(next.y, minPos.y, maxPos.y);
    }
    // Applied after the limits, so a locked axis may lie outside them.
    if (lockGlobalX) next.x = lockGlobalPosX;
    if (lockGlobalY) next.y = lockGlobalPosY;
    moveTarget->transform().SetPosition(next);
}

Routine FollowTarget2D::Follow() {
    while (true) {
        if (!followTarget || !allowMove) {
            co_await NextFrame{};
            continue;
        }
        if (isFixedUpdate) {
            co_await WaitForSeconds(kFixedStep);
            StepOnce(kFixedStep);
        } else {
            StepOnce(Engine::Current().time().deltaTime);
            co_await NextFrame{};
        }
    }
}

}  // namespace ravenmark
