#include "platform/StepAccumulator.h"

#include <cmath>

namespace ravenmark {

int StepAccumulator::Advance(double realSeconds, float timeScale) {
    if (realSeconds > 0.0 && timeScale > 0.0f) banked_ += realSeconds * static_cast<double>(timeScale);
    // The step as a double of the float step: 60 frames of 1/60 s each run
    // exactly one step apiece.
    const double step = static_cast<double>(kStepSeconds);
    int steps = static_cast<int>(std::floor(banked_ / step));
    if (steps > kMaxStepsPerFrame) {
        steps = kMaxStepsPerFrame;
        banked_ = 0.0;
        return steps;
    }
    banked_ -= steps * step;
    return steps;
}

}  // namespace ravenmark
