/*
 * Turns each `co_await` in a routine into data the scheduler can poll. A timed or conditional wait
 * builds a WaitState, which Suspend stores on the routine's task before control goes back to
 * whoever resumed it. A nested routine shares its parent's task, and the task's leaf moves down to
 * the child and back up when the child ends, so a resume always lands in the innermost frame.
 */
#include "platform/Routine.h"

#include <cassert>

#include "platform/Scheduler.h"

namespace ravenmark {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // The continuation is tested first because a nested routine carries the task pointer too.
    // Testing the task first would mark the whole task done when only a child had ended.
    if (p.continuation) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) {
        p.task->done = true;
        p.task->error = p.error;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    task->leaf = child;
    return child;
}

// A child's error surfaces here, inside the parent, which may catch it. Uncaught, it climbs one
// level at a time to the root, whose error the scheduler reports.
void Routine::NestedAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace routine_detail {
void Suspend(Routine::Handle h, WaitState wait) {
    RoutineTask* task = h.promise().task;
    assert(task && "a routine must be started on the scheduler before it waits");
    Scheduler* scheduler = Scheduler::Current();
    wait.sinceFrame = scheduler ? scheduler->frame() : 0;
    task->wait = std::move(wait);
}
}  // namespace routine_detail

void NextFrame::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::NextFrame;
    routine_detail::Suspend(h, std::move(w));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::ScaledSeconds;
    // At scaled time 10.0, a wait of 2.5 seconds ends at 12.5.
    w.until = (Scheduler::Current() ? Scheduler::Current()->scaledTime() : 0.0) + seconds;
    routine_detail::Suspend(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.until = (Scheduler::Current() ? Scheduler::Current()->realTime() : 0.0) + seconds;
    routine_detail::Suspend(h, std::move(w));
}

void WaitForFrameTimer::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::FrameTimer;
    // Only the address is kept, so the float must outlive the wait.
    w.timer = &timer;
    w.goal = goal;
    routine_detail::Suspend(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::Predicate;
    w.predicate = predicate;
    routine_detail::Suspend(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::Predicate;
    w.predicate = [p = predicate] { return !p(); };
    routine_detail::Suspend(h, std::move(w));
}

bool WaitForRoutine::await_ready() const noexcept {
    Scheduler* scheduler = Scheduler::Current();
    // An empty handle has id 0, which no task gets, so awaiting it goes straight on.
    return !scheduler || !scheduler->IsRunning(other);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::OtherRoutine;
    w.other = other;
    routine_detail::Suspend(h, std::move(w));
}

}  // namespace ravenmark
