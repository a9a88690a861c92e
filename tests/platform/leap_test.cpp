/*
 * Plays one script of timed waits, a tween and an animation twice, once stepping through the
 * frames and once calling Leap before each Step, and requires the same events in the same frames
 * and the same clocks. A second test pins down when Leap must return 0 and move nothing. Leap
 * takes the largest number of frames it may skip and returns how many it skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

struct Owner final : ComponentOf<Owner> {};

// Counts its updates and says nothing about leaps: it is stepped frame by frame.
struct Ticker final : ComponentOf<Ticker> {
    int updates = 0;
    void Update(float) override { ++updates; }
};

// What happened, and in which frame.
struct Trace {
    std::vector<std::string> events;
    uint64_t frames = 0;
    float timer = 0.0f;
    float animationTime = 0.0f;
    uint64_t leaps = 0;
};

// Timed waits, a frame timer, a tween's end and an animation's clock, played
// either step by step or leaping wherever the engine allows.
Trace Play(bool leap) {
    HeadlessEngine engine;
    Trace trace;
    GameObject* object = engine.scene().CreateObject("owner");
    Owner* owner = object->AddComponent<Owner>();
    Animation* animation = object->AddComponent<Animation>();
    animation->AddClip("idle", 100.0f);
    animation->Play("idle");
    engine.Step();
    const auto at = [&](const std::string& what) {
        trace.events.push_back(what + "@" + std::to_string(engine.time().frameCount));
    };
    // The lambda captures nothing and gets its state as parameters, because a coroutine frame
    // keeps its parameters but not the closure, which is gone after this statement. The references
    // point to locals of Play, which outlive the routine's run.
    owner->StartCoroutine([](Trace& t, auto at, HeadlessEngine& e) -> Routine {
        co_await WaitForSeconds(0.5);
        at("seconds");
        co_await WaitForFrameTimer(t.timer, 0.7f);
        at("timer");
        e.time().timeScale = 2.0f;
        co_await WaitForSecondsRealtime(0.25);
        at("realtime");
        e.time().timeScale = 1.0f;
    }(trace, at, engine));
    TweenHandle tween = engine.tweens().Move(object, {1, 0, 0}, 1.3f);
    engine.tweens().OnComplete(tween, [&] { at("tween"); });
    while (engine.time().frameCount < 200) {
        // The limit leaves one frame for the Step below: at frame 150 it is 49, so a leap reaches
        // 199 at most and the Step makes 200.
        if (leap) trace.leaps += engine.Leap(200 - engine.time().frameCount - 1);
        engine.Step();
    }
    trace.frames = engine.time().frameCount;
    trace.animationTime = animation->time();
    EXPECT_EQ(object->transform().position().x, 1.0f);
    return trace;
}

TEST(Leap, WaitsTimersTweensAndClocksEndInTheFramesThatSteppingGives) {
    const Trace stepped = Play(false);
    const Trace leapt = Play(true);
    // Without this lower bound a Leap that returned 0 every time would pass the comparisons below.
    EXPECT_GT(leapt.leaps, 150u);
    EXPECT_EQ(leapt.events, stepped.events);
    EXPECT_EQ(stepped.events.size(), 4u);
    EXPECT_EQ(leapt.frames, stepped.frames);
    EXPECT_EQ(leapt.timer, stepped.timer);
    EXPECT_EQ(leapt.animationTime, stepped.animationTime);
}

TEST(Leap, NothingIsLeaptWhileARoutineWaitsForTheNextFrameOrAComponentHasNotSaidHowToLeap) {
    HeadlessEngine engine;
    GameObject* object = engine.scene().CreateObject("owner");
    Ticker* ticker = object->AddComponent<Ticker>();
    engine.Step();
    EXPECT_EQ(engine.Leap(100), 0u);
    object->SetActive(false);
    // With its object inactive the ticker no longer holds the engine back, so the whole request is
    // granted.
    EXPECT_EQ(engine.Leap(100), 100u);
    object->SetActive(true);
    EXPECT_EQ(engine.Leap(100), 0u);
    object->SetActive(false);
    Owner* owner = engine.scene().CreateObject("routines")->AddComponent<Owner>();
    EXPECT_EQ(engine.Leap(100), 0u) << "a new component waits to start";
    engine.Step();
    owner->StartCoroutine([]() -> Routine {
        for (;;)
            co_await NextFrame{};
    }());
    EXPECT_EQ(engine.Leap(100), 0u);
    EXPECT_EQ(ticker->updates, 1);
}

}  // namespace
}  // namespace ravenmark
