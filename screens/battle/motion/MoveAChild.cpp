/*
 * A coroutine restarted on each enable moves the child frame by frame; distances ignore z.
 */
#include "screens/battle/motion/MoveAChild.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace ravenmark {
namespace {
float Distance2D(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void MoveAChild::OnEnable() {
    StopAllCoroutines();
    if (childTrans) StartCoroutine(Slide());
}

Routine MoveAChild::Slide() {
    Transform& child = childTrans->transform();
    child.localPosition = startPos;
    const float distance = Distance2D(startPos, targetPos);
    // Nothing to cover, or no time to do it in: jump to the end, which also avoids dividing by
    // zero below.
    if (distance == 0.0f || duration <= 0.0f) {
        child.localPosition = targetPos;
        co_return;
    }
    while (Distance2D(child.localPosition, targetPos) > 0.01f) {
        const float step = distance / duration * Engine::Current().time().deltaTime;
        const Vector3 rest = targetPos - child.localPosition;
        if (isLerp) {
            // The cap at 1 keeps a long frame from overshooting.
            child.localPosition = child.localPosition + rest * std::min(step, 1.0f);
        } else {
            const float left = Distance2D(child.localPosition, targetPos);
            // Covering 4 units in 2 s, a 0.1 s frame moves 0.2; the last step lands exactly on the
            // target.
            child.localPosition = left <= step ? targetPos : child.localPosition + rest * (step / left);
        }
        co_await NextFrame{};
    }
}

}  // namespace ravenmark
