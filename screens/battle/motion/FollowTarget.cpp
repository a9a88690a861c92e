/*
 * Runs one endless coroutine, restarted on each enable, that reads the public fields anew every
 * step, so they can be changed while it runs.
 */
#include "screens/battle/motion/FollowTarget.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ravenmark {

void FollowTarget::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(Follow());
}

Routine FollowTarget::Follow() {
    while (true) {
        // Waiting a frame before retrying keeps this idle loop from spinning forever.
        if (!followTarget || !allowMove || !moveTarget) {
            co_await NextFrame{};
            continue;
        }
        float step = Engine::Current().time().deltaTime;
        if (isFixedUpdate) {
            co_await WaitForSeconds(kFixedStep);
            step = kFixedStep;
        }
        // Either target may have been cleared during the fixed wait.
        if (!followTarget || !moveTarget) continue;
        const Vector3 goal = followTarget->transform().position();
        if (featFollowDistance) {
            moveTarget->transform().SetPosition(goal + distanceOffset);
        } else {
            const Vector3 from = moveTarget->transform().position();
            // At a step of 0.02 and speed 10 this closes a fifth of the gap.
            Vector3 next = from + (goal - from) * (step * followSpeed);
            if (positionLimit) {
                // Limiting also sets z to 0.
                next = {std::clamp(next.x, minPos.x, maxPos.x), std::clamp(next.y, minPos.y, maxPos.y), 0.0f};
            }
            moveTarget->transform().SetPosition(next);
        }
        if (!isFixedUpdate) co_await NextFrame{};
    }
}

}  // namespace ravenmark
