#pragma once
// The engine the game runs in: the scene, the routine scheduler, tweens, the
// clocks, and the outside services. The headless engine and the desktop front
// end both drive it through Frame(); only their services differ.
#include <functional>
#include <memory>

#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/WallClock.h"

namespace ravenmark {

struct EngineServices {
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<GuidSource> guids;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<Audio> audio;
};

class Engine {
  public:
    // The engine becomes the current one until it is destroyed.
    explicit Engine(EngineServices services);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& scene() { return *scene_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    Time& time() { return time_; }
    Display& display() { return display_; }
    DebugLog& log() { return log_; }

    Preferences& preferences() { return *services_.preferences; }
    Resources& resources() { return *services_.resources; }
    RandomSource& random() { return *services_.random; }
    GuidSource& guids() { return *services_.guids; }
    WallClock& clock() { return *services_.clock; }
    Audio& audio() { return *services_.audio; }
    void SetRandom(std::unique_ptr<RandomSource> random) { services_.random = std::move(random); }

    // One frame: the clocks advance by `realDeltaTime` (scaled by the time
    // scale), then components start, update, routines resume, tweens step and
    // destroyed objects are freed.
    void Frame(float realDeltaTime);
    // One fixed step: a frame of exactly StepAccumulator::kStepSeconds scaled
    // seconds, the real clocks advancing by that over the time scale. The
    // desktop runs the steps its accumulator asks for; the tools run only steps.
    void Step();
    // Headless: leaps over the fixed steps in which nothing wakes, at most
    // `most` of them, and returns how many it leapt. A step is leapt when no
    // routine's wait ends in it, no tween ends, no component waits to start and
    // every updating component would spend it on its own state (see
    // Component::IdleSteps); the clocks then make the additions of every such
    // step and the components their updates, so the step after the leap finds
    // the game exactly as stepping one by one would have left it.
    uint64_t Leap(uint64_t most);

    // The application's life: pause or resume (focus lost, minimised) and quit.
    void Pause(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // The game asks for its scene afresh (a language change, a cloud load). At the end of the
    // frame the scene hears OnSceneUnload, every object is destroyed and freed, and
    // onReloadScene builds the scene again, so its start-up runs anew. Asking twice in one
    // frame reloads once.
    void ReloadScene();
    bool reloadRequested() const { return reloadRequested_; }
    // Builds the game's scene again; set by whoever built it the first time (the program, a
    // test). Without it a reload is refused in the log and the scene stays as it is.
    std::function<void()> onReloadScene;
    // How many times the scene has been cleared for a reload: the front end drops what it
    // held of the old scene (a pressed button) when this moves.
    int sceneReloads() const { return sceneReloads_; }

  private:
    void Advance(float scaledDeltaTime, float realDeltaTime);
    float StepRealSeconds() const;
    void RunSceneReload();

    EngineServices services_;
    Scheduler scheduler_;
    TweenManager tweens_;
    Time time_;
    Display display_;
    DebugLog log_;
    std::unique_ptr<Scene> scene_;
    bool quitRequested_ = false;
    bool reloadRequested_ = false;
    int sceneReloads_ = 0;
    Engine* previous_ = nullptr;
    Scheduler* previousScheduler_ = nullptr;
};

}  // namespace ravenmark
