#pragma once
// Cooperative routines: C++20 coroutines resumed by the engine's one scheduler
// on the main thread. A routine waits for the next frame, for scaled or real
// seconds, for a timer of its own to reach a goal, for a predicate, for another
// routine's end, or runs a nested routine inline with `co_await Child()`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ravenmark {

struct RoutineTask;

// A weak reference to a started routine; stays safe to use after it ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one inline
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // `co_await Child()` runs the child inline; the parent goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, FrameTimer, Predicate, OtherRoutine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    uint64_t sinceFrame = 0;  // never resumes in the frame the wait began
    double until = 0.0;
    float* timer = nullptr;  // FrameTimer: the routine's own timer and its goal
    float goal = 0.0f;
    std::function<bool()> predicate;  // resume when it returns true
    RoutineHandle other;
};

// A routine started on the scheduler: the root frame, the innermost running
// frame, and what that frame waits for.
struct RoutineTask {
    uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitState wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::exception_ptr error;
};

namespace routine_detail {
// Records the wait on the task of the awaiting routine.
void Suspend(Routine::Handle h, WaitState wait);
}  // namespace routine_detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for seconds of scaled game time (the time scale stretches it).
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// A routine's own timer run frame by frame: from the next frame on, each frame
// adds its scaled time to `timer`, and the routine resumes in the first frame
// that brings it to `goal`. It is the loop
//     do { co_await NextFrame{}; timer += deltaTime; } while (timer < goal);
// as one wait, so the headless engine can leap over the frames between.
struct WaitForFrameTimer {
    float& timer;
    float goal;
    WaitForFrameTimer(float& t, float g) : timer(t), goal(g) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits for another started routine to end (finish or be stopped).
struct WaitForRoutine {
    RoutineHandle other;
    explicit WaitForRoutine(RoutineHandle h) : other(h) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitForRoutine operator co_await(RoutineHandle h) {
    return WaitForRoutine(h);
}

}  // namespace ravenmark
