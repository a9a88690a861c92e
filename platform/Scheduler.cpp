/*
 * Owns every started routine as a task and resumes it when its wait is over. Start runs a routine
 * to its first wait; after that, BeginFrame sets the clocks and Tick polls the tasks in start
 * order, so BeginFrame must come first in a frame. Resume is the one place where a routine's code
 * runs, and it passes an ended task to Finish, which frees it, reports its error and wakes its
 * waiters. Tasks are looked up by id throughout, since running a routine can end others.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"

namespace ravenmark {
namespace {
Scheduler* g_current = nullptr;
// Accumulated frame times are doubles; a wait of 0.4 s stepped in 0.1 s frames
// must end on the fourth frame, not the fifth.
constexpr double kTimeTolerance = 1e-6;

// With `until` at 0.4, a clock at 0.3999995 counts as there and one at 0.399 does not.
bool Elapsed(double now, double until) {
    return now >= until - kTimeTolerance;
}
}  // namespace

Scheduler* Scheduler::Current() {
    return g_current;
}
void Scheduler::SetCurrent(Scheduler* scheduler) {
    g_current = scheduler;
}

void Scheduler::Log(const std::string& line) {
    if (log_) log_->Write(line);
}

Scheduler::~Scheduler() {
    const bool rethrow = rethrowErrors;
    // Destroying frames may run destructors that start routines, and an error rethrown from one of
    // those must not leave this destructor.
    rethrowErrors = false;
    StopEverything();
    rethrowErrors = rethrow;
    if (g_current == this) g_current = nullptr;
}

RoutineTask* Scheduler::Find(uint64_t id) const {
    auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.get();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* task = Find(handle.id);
    return task && !task->done;
}

RoutineHandle Scheduler::Start(const void* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // The id is copied because the first segment may run to the end and free the task. The task is
    // registered before that segment so that the routine can already be found and stopped by id.
    const uint64_t id = task->id;
    RoutineTask& ref = *task;
    tasks_.emplace(id, std::move(task));
    order_.push_back(id);
    Resume(ref);
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle handle) {
    RoutineTask* task = Find(handle.id);
    if (!task || task->done) return;
    if (task->running) {
        // A routine that stops itself (or an ancestor of the running frame)
        // goes on to its next wait and is cleaned up there.
        task->stopRequested = true;
        return;
    }
    task->done = true;
    Destroy(task->id);
}

void Scheduler::StopAll(const void* owner) {
    // The ids are gathered first: Stop can run destructors that start routines, which would grow
    // order_ under the loop.
    std::vector<uint64_t> ids;
    for (uint64_t id : order_) {
        const RoutineTask* task = Find(id);
        if (task && task->owner == owner) ids.push_back(id);
    }
    for (uint64_t id : ids)
        Stop(RoutineHandle{id});
}

void Scheduler::StopEverything() {
    std::vector<uint64_t> ids = order_;
    for (uint64_t id : ids)
        Stop(RoutineHandle{id});
}

bool Scheduler::Ready(const RoutineTask& task) const {
    const WaitState& w = task.wait;
    switch (w.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            // A wait begun in frame 7 can end in frame 8 at the earliest, even if its time is
            // already up.
            return frame_ > w.sinceFrame;
        case WaitKind::ScaledSeconds:
            return frame_ > w.sinceFrame && Elapsed(scaledTime_, w.until);
        case WaitKind::RealSeconds:
            return frame_ > w.sinceFrame && Elapsed(realTime_, w.until);
        case WaitKind::FrameTimer:
            return frame_ > w.sinceFrame && *w.timer >= w.goal;
        case WaitKind::Predicate:
            return frame_ > w.sinceFrame && w.predicate();
        case WaitKind::OtherRoutine:
            // No frame test here, so a waiter can go on in the same frame in which the other
            // routine ends.
            return !IsRunning(w.other);
    }
    return false;
}

bool Scheduler::WakesEveryFrame() const {
    for (const auto& [id, task] : tasks_) {
        if (task->done) continue;
        const WaitKind kind = task->wait.kind;
        // None is the state of a task in the middle of its resume, since Resume clears the wait
        // beforehand.
        if (kind == WaitKind::None || kind == WaitKind::NextFrame || kind == WaitKind::Predicate) return true;
    }
    return false;
}

uint64_t Scheduler::IdleSteps(float scaledDelta, float realDelta, uint64_t most) const {
    if (WakesEveryFrame()) return 0;
    double scaledUntil = std::numeric_limits<double>::infinity();
    double realUntil = std::numeric_limits<double>::infinity();
    for (const auto& [id, task] : tasks_) {
        if (task->done) continue;
        const WaitState& w = task->wait;
        if (w.kind == WaitKind::ScaledSeconds) scaledUntil = std::min(scaledUntil, w.until);
        if (w.kind == WaitKind::RealSeconds) realUntil = std::min(realUntil, w.until);
        if (w.kind != WaitKind::FrameTimer) continue;
        // Works on a copy, leaving the routine's timer alone. With the timer at 0, a goal of 0.5
        // and steps of 0.25, the second step reaches the goal, so one step is idle. Each timer can
        // only lower `most` for those after it.
        float timer = *w.timer;
        uint64_t steps = 0;
        for (; steps < most; ++steps) {
            timer += scaledDelta;
            if (timer >= w.goal) break;
        }
        most = steps;
    }
    // The clocks are doubles advanced by the float frame times, as the engine advances them.
    uint64_t steps = 0;
    // From a clock at 0 with steps of 0.25 and a wait until 1.0, the fourth step ends the wait, so
    // three are idle. With no timed waits the limits stay infinite and `most` is returned.
    for (double scaled = scaledTime_, real = realTime_; steps < most; ++steps) {
        scaled += scaledDelta;
        real += realDelta;
        if (Elapsed(scaled, scaledUntil) || Elapsed(real, realUntil)) break;
    }
    return steps;
}

void Scheduler::LeapOver(float scaledDelta, uint64_t steps) {
    for (const auto& [id, task] : tasks_) {
        if (task->done || task->wait.kind != WaitKind::FrameTimer) continue;
        float& timer = *task->wait.timer;
        // Added one step at a time, because a single multiplied sum could round differently from
        // the additions Tick makes.
        for (uint64_t i = 0; i < steps; ++i)
            timer += scaledDelta;
    }
}

void Scheduler::Resume(RoutineTask& task) {
    // Cleared before the resume, because the routine stores its next wait while it runs; clearing
    // afterwards would erase it.
    task.wait = WaitState{};
    task.running = true;
    // Returns when the routine waits again or its root ends. The task is still there afterwards,
    // because Stop only flags a running task.
    task.leaf.resume();
    task.running = false;
    if (task.done) {
        Finish(task);
    } else if (task.stopRequested) {
        task.done = true;
        Destroy(task.id);
    }
}

void Scheduler::Finish(RoutineTask& task) {
    // The id and the error are copied out because Destroy frees the task they belong to.
    const uint64_t id = task.id;
    std::exception_ptr error = task.error;
    std::vector<uint64_t> waiters;
    for (uint64_t other : order_) {
        const RoutineTask* t = Find(other);
        if (t && !t->done && !t->running && t->wait.kind == WaitKind::OtherRoutine &&
            t->wait.other.id == id) {
            waiters.push_back(other);
        }
    }
    Destroy(id);
    if (error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        if (log_) log_->Write("routine error: " + what);
        // A throw here skips the loop below; the waiters then go on when a later Tick finds them
        // ready.
        if (rethrowErrors) std::rethrow_exception(error);
    }
    // A routine waiting for this one goes on in the same frame.
    for (uint64_t waiter : waiters) {
        RoutineTask* t = Find(waiter);
        // Looked up and tested again, because a waiter resumed earlier in this loop may have
        // stopped this one.
        if (t && !t->done && !t->running && Ready(*t)) Resume(*t);
    }
}

void Scheduler::Destroy(uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    std::unique_ptr<RoutineTask> task = std::move(it->second);
    tasks_.erase(it);
    // The id stays in order_, where Find gives null for it, until the next Tick sweeps it out.
    orderHasEnded_ = true;
    // Destroying the root frame destroys the nested frames it holds; their
    // destructors may stop or start other routines, so the task is gone first.
    if (task->root) task->root.destroy();
}

void Scheduler::BeginFrame(uint64_t frame, double scaledTime, double realTime, float deltaTime) {
    frame_ = frame;
    deltaTime_ = deltaTime;
    scaledTime_ = scaledTime;
    realTime_ = realTime;
}

void Scheduler::Tick() {
    if (orderHasEnded_) {
        order_.erase(std::remove_if(order_.begin(), order_.end(), [this](uint64_t id) { return !Find(id); }),
                     order_.end());
        orderHasEnded_ = false;
    }
    // The routines of the frame's start; the list's room is kept from frame to frame.
    std::vector<uint64_t> snapshot;
    // Resumed routines may start others, which append to order_. Looping over a copy keeps the
    // iteration valid and leaves the newcomers for the next Tick.
    snapshot.swap(ticking_);
    snapshot.assign(order_.begin(), order_.end());
    for (uint64_t id : snapshot) {
        RoutineTask* task = Find(id);
        if (!task || task->done || task->running) continue;
        WaitState& w = task->wait;
        // Finish may already have resumed this task earlier in the same Tick. If it then began a
        // timer wait, the frame test keeps this frame's time out of that timer.
        if (w.kind == WaitKind::FrameTimer && frame_ > w.sinceFrame) *w.timer += deltaTime_;
        if (Ready(*task)) Resume(*task);
    }
    ticking_.swap(snapshot);
}

}  // namespace ravenmark
