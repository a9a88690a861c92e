/*
 * Checks when coroutines started on a component resume and when they end. Each test starts
 * routines on the fixture's owner component, advances the engine by whole frames and compares what
 * the routines recorded. A routine runs up to its first wait inside StartCoroutine, and later
 * segments run during frames. Routines end by finishing, by being stopped, or when their owner is
 * hidden or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// A component whose routines record what they did, frame by frame.
struct Recorder final : ComponentOf<Recorder> {
    std::vector<std::string> events;
};

// Members are initialized in the order they are declared, so the engine must stand before the
// owner, and the owner before the reference to its events.
struct SchedulerTest : ::testing::Test {
    HeadlessEngine engine;
    Recorder* owner = engine.scene().CreateObject("owner")->AddComponent<Recorder>();
    std::vector<std::string>& events = owner->events;
    uint64_t frame() { return engine.time().frameCount; }
};

TEST_F(SchedulerTest, ScaledWaitEndsAfterItsScaledSeconds) {
    engine.time().timeScale = 1.5f;
    double resumedAt = -1;
    // The routine gets its data as parameters and not as captures. Parameters are kept in the
    // coroutine frame, while captures belong to the lambda object, which is gone at the end of
    // this statement.
    owner->StartCoroutine([](HeadlessEngine& e, double& at) -> Routine {
        co_await WaitForSeconds(0.4);
        at = e.time().time;
    }(engine, resumedAt));
    // 0.1 s real frames are 0.15 s scaled: 0.15, 0.30, 0.45 -> resumes on the third.
    engine.Run(2, 0.1f);
    EXPECT_LT(resumedAt, 0);
    engine.Run(1, 0.1f);
    EXPECT_NEAR(resumedAt, 0.45, 1e-6);
}

TEST_F(SchedulerTest, WaitOfExactFrameMultipleEndsOnTime) {
    int frames = 0;
    owner->StartCoroutine([](HeadlessEngine& e, int& n) -> Routine {
        co_await WaitForSeconds(0.4);
        n = static_cast<int>(e.time().frameCount);
    }(engine, frames));
    engine.Run(6, 0.1f);
    // Four frames of 0.1 s reach 0.4 s exactly, so rounding must not push the end to the fifth
    // frame.
    EXPECT_EQ(frames, 4);
}

TEST_F(SchedulerTest, FirstSegmentRunsAtOnceAndNextFrameWaitsOneFrame) {
    owner->StartCoroutine([](std::vector<std::string>& ev, SchedulerTest& t) -> Routine {
        ev.push_back("start@" + std::to_string(t.frame()));
        co_await NextFrame{};
        ev.push_back("next@" + std::to_string(t.frame()));
    }(events, *this));
    // No frame has run yet, so the first segment sees frame count 0.
    ASSERT_EQ(events, std::vector<std::string>{"start@0"});
    engine.Frame(0.016f);
    EXPECT_EQ(events.back(), "next@1");
}

TEST_F(SchedulerTest, RoutinesResumeInStartOrderAndAwaitEachOther) {
    auto child = [](std::vector<std::string>& ev) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        ev.push_back("child done");
    };
    RoutineHandle c = owner->StartCoroutine(child(events));
    owner->StartCoroutine([](std::vector<std::string>& ev, RoutineHandle h) -> Routine {
        co_await h;
        ev.push_back("parent after child");
    }(events, c));
    owner->StartCoroutine([](std::vector<std::string>& ev) -> Routine {
        co_await NextFrame{};
        ev.push_back("third");
    }(events));
    engine.Run(2);
    // In frame 1 the child passes its first wait and the third routine finishes. In frame 2 the
    // child finishes, and the parent waiting on its handle resumes in that same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"third", "child done", "parent after child"}));
}

TEST_F(SchedulerTest, NestedRoutineRunsInlineAndStopsWithItsParent) {
    auto inner = [](std::vector<std::string>& ev) -> Routine {
        ev.push_back("inner 1");
        co_await NextFrame{};
        ev.push_back("inner 2");
    };
    // The inner lambda is passed by value so that the outer coroutine frame holds its own copy
    // across waits.
    RoutineHandle outer = owner->StartCoroutine([](std::vector<std::string>& ev, auto innerFn) -> Routine {
        co_await innerFn(ev);
        ev.push_back("outer resumes");
        co_await NextFrame{};
        co_await innerFn(ev);
        ev.push_back("never");
    }(events, inner));
    engine.Run(2);
    // The first inner part runs during the start. Frame 1 finishes it and continues the outer
    // routine without losing a frame, and frame 2 enters the second inner call, which then waits.
    EXPECT_EQ(events, (std::vector<std::string>{"inner 1", "inner 2", "outer resumes", "inner 1"}));
    owner->StopCoroutine(outer);
    engine.Run(3);
    EXPECT_EQ(events.back(), "inner 1");
    // Stopping the outer routine also ends the nested one that was suspended inside it.
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

TEST_F(SchedulerTest, StoppingFreesFramesAndTheirLocals) {
    auto alive = std::make_shared<int>(0);
    RoutineHandle h = owner->StartCoroutine([](std::shared_ptr<int> held) -> Routine {
        (void)held;
        for (;;)
            co_await NextFrame{};
    }(alive));
    // One reference is the test's and the other is the parameter held in the coroutine frame.
    EXPECT_EQ(alive.use_count(), 2);
    engine.Run(3);
    owner->StopCoroutine(h);
    // The count drops without another frame, so stopping destroys the coroutine frame and its
    // locals immediately.
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_FALSE(engine.scheduler().IsRunning(h));
    owner->StopCoroutine(h);  // a second stop is harmless
}

TEST_F(SchedulerTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    // The handle is passed by reference because it is assigned only after StartCoroutine returns.
    // The wait at the top of the routine keeps it from being read before that.
    self = owner->StartCoroutine([](std::vector<std::string>& ev, RoutineHandle& me, Recorder* o) -> Routine {
        co_await NextFrame{};
        // Stopping does not interrupt the segment that is running: the next line still records its
        // event, and the routine ends at the following wait.
        o->StopCoroutine(me);
        ev.push_back("after stop");
        co_await NextFrame{};
        ev.push_back("never");
    }(events, self, owner));
    engine.Run(3);
    EXPECT_EQ(events, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(engine.scheduler().IsRunning(self));
}

TEST_F(SchedulerTest, DestroyingOrHidingTheOwnerEndsItsRoutines) {
    auto loop = [](std::vector<std::string>& ev, std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ev.push_back(tag);
        }
    };
    Recorder* other = engine.scene().CreateObject("other")->AddComponent<Recorder>();
    owner->StartCoroutine(loop(events, "a"));
    other->StartCoroutine(loop(events, "b"));
    engine.Frame(0.1f);
    owner->gameObject()->SetActive(false);
    engine.scene().Destroy(other->gameObject());
    engine.Run(2);
    // Each loop records once in the first frame. The two later frames add nothing, because one
    // owner is hidden and the other destroyed.
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
    // Starting on a hidden object is refused and logged.
    EXPECT_FALSE(owner->StartCoroutine(loop(events, "c")));
    EXPECT_TRUE(engine.log().Contains("inactive"));
}

TEST_F(SchedulerTest, PredicateWaitsAndRealtimeWaitIgnoresTimeScale) {
    bool flag = false;
    owner->StartCoroutine([](std::vector<std::string>& ev, bool& f) -> Routine {
        co_await WaitUntil([&f] { return f; });
        ev.push_back("until");
        co_await WaitForSecondsRealtime(0.5);
        ev.push_back("realtime");
    }(events, flag));
    // Scaled time stands still from here on, so a wait that used it would not end.
    engine.time().timeScale = 0.0f;
    engine.Run(3, 0.1f);
    flag = true;
    engine.Run(1, 0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"until"});
    // Five frames of 0.1 s cover the 0.5 s of real time.
    engine.Run(5, 0.1f);
    EXPECT_EQ(events.back(), "realtime");
}

TEST_F(SchedulerTest, ManyRoutinesCompleteCleanly) {
    int finished = 0;
    for (int i = 0; i < 1000; ++i) {
        owner->StartCoroutine([](int n, int& done) -> Routine {
            // Routines wait between 0 and 6 frames. Those with 0 finish inside StartCoroutine, and
            // eight frames are enough for the longest.
            for (int k = 0; k < n % 7; ++k)
                co_await NextFrame{};
            ++done;
        }(i, finished));
    }
    engine.Run(8);
    EXPECT_EQ(finished, 1000);
    EXPECT_EQ(engine.scheduler().runningCount(), 0u);
}

}  // namespace
}  // namespace ravenmark
