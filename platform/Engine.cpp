/*
 * Drives the game one frame at a time: Frame and Step both go through Advance, which moves the
 * clocks, then runs scene, scheduler and tweens in a fixed order. Leap covers many idle steps in
 * one call with the same clock sums. Engines nest like a stack through a global pointer, so the
 * newest must be destroyed first. Scene reloads wait for the end of Advance.
 */
#include "platform/Engine.h"

#include <stdexcept>

#include "platform/StepAccumulator.h"

namespace ravenmark {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineServices services) : services_(std::move(services)) {
    previous_ = g_engine;
    previousScheduler_ = Scheduler::Current();
    g_engine = this;
    Scheduler::SetCurrent(&scheduler_);
    scheduler_.SetLog(&log_);
    scene_ = std::make_unique<Scene>();
    scene_->onComponentDestroyed = [this](Component* c) { scheduler_.StopAll(c); };
    scene_->onObjectDestroyed = [this](GameObject* o) { tweens_.KillAll(o); };
}

Engine::~Engine() {
    // The scene is torn down while this engine is still current and its scheduler and tweens still
    // exist, since the destruction callbacks use both.
    scheduler_.StopEverything();
    scene_.reset();
    g_engine = previous_;
    Scheduler::SetCurrent(previousScheduler_);
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("no engine is running");
    return *g_engine;
}

bool Engine::HasCurrent() {
    return g_engine != nullptr;
}

void Engine::Frame(float realDeltaTime) {
    Advance(realDeltaTime * time_.timeScale, realDeltaTime);
}

float Engine::StepRealSeconds() const {
    // At scale 0.5 a step spans twice kStepSeconds of real time; a zero or negative scale counts
    // as 1, which avoids dividing by zero.
    const float scale = time_.timeScale > 0.0f ? time_.timeScale : 1.0f;
    return StepAccumulator::kStepSeconds / scale;
}

void Engine::Step() {
    Advance(StepAccumulator::kStepSeconds, StepRealSeconds());
}

uint64_t Engine::Leap(uint64_t most) {
    if (reloadRequested_ || scheduler_.WakesEveryFrame()) return 0;
    const float scaled = StepAccumulator::kStepSeconds;
    const float real = StepRealSeconds();
    // Each count stops at the ones before it.
    most = scene_->IdleSteps(scaled, most);
    // Asked for 100, with the scene allowing 40 and the tweens 25, the scheduler is offered 25.
    if (most > 0) most = tweens_.IdleSteps(scaled, most);
    if (most > 0) most = scheduler_.IdleSteps(scaled, real, most);
    if (most == 0) return 0;
    scene_->LeapOver(scaled, most);
    tweens_.LeapOver(scaled, most);
    scheduler_.LeapOver(scaled, most);
    time_.deltaTime = scaled;
    time_.unscaledDeltaTime = real;
    // Added step by step, since repeated floating-point sums round differently from one
    // multiplication.
    for (uint64_t i = 0; i < most; ++i) {
        time_.time += time_.deltaTime;
        time_.realtimeSinceStartup += real;
    }
    time_.frameCount += most;
    scheduler_.BeginFrame(time_.frameCount, time_.time, time_.realtimeSinceStartup, time_.deltaTime);
    return most;
}

void Engine::Advance(float scaledDeltaTime, float realDeltaTime) {
    time_.unscaledDeltaTime = realDeltaTime;
    time_.deltaTime = scaledDeltaTime;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realDeltaTime;
    ++time_.frameCount;
    scheduler_.BeginFrame(time_.frameCount, time_.time, time_.realtimeSinceStartup, time_.deltaTime);
    scene_->RunStarts();
    scene_->RunUpdates(time_.deltaTime);
    scheduler_.Tick();
    tweens_.Update(time_.deltaTime);
    scene_->CollectDestroyed();
    if (reloadRequested_) RunSceneReload();
}

void Engine::ReloadScene() {
    reloadRequested_ = true;
}

// Runs between frames, never inside a handler of the scene it destroys: the button that asked
// for it has returned by now.
void Engine::RunSceneReload() {
    // Cleared first, so a request made during the unload or rebuild survives to the next frame's
    // end.
    reloadRequested_ = false;
    if (!onReloadScene) {
        log_.Write("scene reload asked for, but nothing builds the scene again; it stays");
        return;
    }
    scene_->BroadcastSceneUnload();
    scene_->Clear();
    scene_->CollectDestroyed();
    ++sceneReloads_;
    onReloadScene();
}

void Engine::Pause(bool paused) {
    scene_->BroadcastPause(paused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the broadcast, so a handler that calls Quit again returns at once.
    quitRequested_ = true;
    scene_->BroadcastQuit();
}

}  // namespace ravenmark
