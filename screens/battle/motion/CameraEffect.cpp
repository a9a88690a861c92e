/*
 * Runs each shake as a coroutine that moves the object's local position and puts it back to zero.
 * The camera must therefore rest at its parent's origin.
 */
#include "screens/battle/motion/CameraEffect.h"

#include "platform/Engine.h"

namespace ravenmark {

void CameraEffect::ShakeEffect(float time) {
    StartCoroutine(Shake(time));
}

Routine CameraEffect::Shake(float time) {
    RandomSource& random = shakeRandom_;
    float passed = 0.0f;
    // Only whole cycles of 0.06 s are played: a time of 0.1 s shakes for 0.12 s.
    while (passed < time) {
        const float x = random.Range(-kShakeStrength, kShakeStrength);
        const float y = random.Range(-kShakeStrength, kShakeStrength);
        transform().localPosition = transform().localPosition + Vector3{x, y, 0.0f};
        co_await WaitForSeconds(kShakeInterval);
        passed += kShakeInterval;
        transform().localPosition = {};
        co_await WaitForSeconds(kShakeInterval);
        passed += kShakeInterval;
    }
    transform().localPosition = {};
}

}  // namespace ravenmark
