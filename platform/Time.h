#pragma once
#include <cstdint>

namespace ravenmark {

// The engine's clocks. Frame times are floats as the game reads them; the
// accumulated clocks are doubles so long sessions do not drift.
struct Time {
    float deltaTime = 0.0f;          // scaled
    float unscaledDeltaTime = 0.0f;  // real
    float timeScale = 1.0f;
    double time = 0.0;                  // scaled seconds since start
    double realtimeSinceStartup = 0.0;  // real seconds since start
    uint64_t frameCount = 0;
    int targetFrameRate = -1;
};

}  // namespace ravenmark
