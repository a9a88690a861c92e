#pragma once
// Game time moves in fixed steps whatever the render rate: a render frame's
// real time, at the time scale, is banked here and spent in whole steps. A slow
// frame runs several steps, a fast one none; the same inputs at the same steps
// then give the same game on every machine.
namespace ravenmark {

class StepAccumulator {
  public:
    // One step is this many scaled seconds: a frame at 60 frames a second.
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    // A stall (a dragged window, a debugger) runs a quarter second at most, so
    // the game does not leap ahead when it comes back.
    static constexpr int kMaxStepsPerFrame = 15;

    // Banks `realSeconds` of a render frame at `timeScale`; the number of steps due now.
    int Advance(double realSeconds, float timeScale);
    double banked() const { return banked_; }  // scaled seconds not yet stepped

  private:
    double banked_ = 0.0;
};

}  // namespace ravenmark
