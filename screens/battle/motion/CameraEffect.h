#pragma once
#include "foundation/Singletons.h"
#include "platform/Random.h"

namespace ravenmark {

// Shakes the camera it sits on: random jolts of up to 0.08 units, each held
// for 0.03 s and followed by 0.03 s at rest, for the given time.
class CameraEffect final : public ComponentOf<CameraEffect, SimpleStaticMono<CameraEffect>> {
  public:
    static constexpr float kShakeStrength = 0.08f;
    static constexpr float kShakeInterval = 0.03f;

    void ShakeEffect(float time);

  private:
    Routine Shake(float time);
    // Its own stream, so a shake never moves the battle's random numbers.
    SeededRandom shakeRandom_{0xca3e};
};

}  // namespace ravenmark
