#pragma once
// The engine every test and tool runs: a virtual clock stepped by Frame(dt),
// preferences in memory, sound recorded instead of played, seeded randomness.
#include <string>
#include <vector>

#include "platform/ContentDirectory.h"
#include "platform/Engine.h"

namespace ravenmark {

// Remembers every sound request, in order.
class HeadlessAudio final : public Audio {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool music;
    };
    void PlayEffect(const std::string& clip, float volume) override {
        played.push_back({clip, volume, false});
    }
    void PlayMusic(const std::string& clip, float volume) override {
        played.push_back({clip, volume, true});
        music = clip;
        musicVolume = volume;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { music.clear(); }

    std::vector<Played> played;
    std::string music;
    float musicVolume = 0.0f;
};

struct HeadlessOptions {
    uint64_t seed = 1;
    std::string contentRoot = BuiltContentDirectory();
    DateTime now = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
    // Empty: preferences in memory, in the given storage state; otherwise the file store there.
    std::string preferencesPath{};
    StorageState storage{};
};

class HeadlessEngine final : public Engine {
  public:
    explicit HeadlessEngine(HeadlessOptions options = {});

    // The in-memory store (when no preferencesPath was given).
    MemoryPreferences& memoryPreferences() { return static_cast<MemoryPreferences&>(preferences()); }
    HeadlessAudio& headlessAudio() { return static_cast<HeadlessAudio&>(audio()); }
    FixedClock& fixedClock() { return static_cast<FixedClock&>(clock()); }

    // Steps `frames` frames of `dt` real seconds each.
    void Run(int frames, float dt = 1.0f / 60.0f);
    // Steps frames until `done` holds or `maxFrames` pass; true if it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000, float dt = 1.0f / 60.0f);
};

}  // namespace ravenmark
