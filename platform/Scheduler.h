#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Routine.h"

namespace ravenmark {

class DebugLog;

// Runs every routine on the main thread. Routines resume once per frame in the
// order they were started; a new routine runs its first segment at once.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t runningCount() const { return tasks_.size(); }

    // A new frame begins: waits begun from here on count from this frame and
    // these clocks (the clocks after this frame's advance, by `deltaTime`
    // scaled seconds, which frame timers add).
    void BeginFrame(uint64_t frame, double scaledTime, double realTime, float deltaTime);
    // Resumes the routines whose waits are over.
    void Tick();

    // Leaps (Engine::Leap). Whether a routine waits for the next frame or a
    // condition: then it resumes in every frame and none can be leapt.
    bool WakesEveryFrame() const;
    // How many of the next `most` frames of `scaledDelta` (`realDelta` on the
    // real clock) pass with no routine resuming: the clocks and frame timers
    // add a frame at a time, as frame stepping does, so a wait ends in the
    // same frame either way. A routine waiting for another resumes in the
    // frame that one ends in, so it adds nothing.
    uint64_t IdleSteps(float scaledDelta, float realDelta, uint64_t most) const;
    // What `steps` frames of `scaledDelta` add to the frame timers.
    void LeapOver(float scaledDelta, uint64_t steps);

    uint64_t frame() const { return frame_; }
    double scaledTime() const { return scaledTime_; }
    double realTime() const { return realTime_; }

    // An error that escapes a routine ends it; it is written to the log and,
    // when rethrowErrors is set (tests), thrown out of Tick or Start.
    void SetLog(DebugLog* log) { log_ = log; }
    void Log(const std::string& line);
    bool rethrowErrors = true;

    static Scheduler* Current();
    static void SetCurrent(Scheduler* scheduler);

  private:
    friend void routine_detail::Suspend(Routine::Handle, WaitState);
    friend struct Routine::promise_type::FinalAwaiter;
    friend struct WaitForRoutine;

    bool Ready(const RoutineTask& task) const;
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Destroy(uint64_t id);
    RoutineTask* Find(uint64_t id) const;

    std::unordered_map<uint64_t, std::unique_ptr<RoutineTask>> tasks_;
    std::vector<uint64_t> order_;    // start order
    bool orderHasEnded_ = false;     // order_ still names routines that have ended
    std::vector<uint64_t> ticking_;  // Tick's list, kept for its room
    uint64_t nextId_ = 1;
    uint64_t frame_ = 0;
    double scaledTime_ = 0.0;
    double realTime_ = 0.0;
    float deltaTime_ = 0.0f;
    DebugLog* log_ = nullptr;
};

}  // namespace ravenmark
