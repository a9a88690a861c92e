#include "platform/desktop/DesktopEngine.h"

#include <random>

#include "platform/desktop/DataHome.h"
#include "platform/desktop/SdlAudio.h"

namespace ravenmark {
namespace {

uint64_t SeedFromSystem() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// Sound switched off: every request is accepted and nothing is played.
class SilentAudio final : public Audio {
  public:
    void PlayEffect(const std::string&, float) override {}
    void PlayMusic(const std::string&, float) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}
};

}  // namespace

EngineServices MakeDesktopServices(const DesktopServicesOptions& options) {
    EngineServices s;
    s.preferences = std::make_unique<FilePreferences>(
        options.preferencesPath.empty() ? DesktopPreferencesPath() : options.preferencesPath);
    s.resources = std::make_unique<Resources>(options.contentRoot);
    s.random = std::make_unique<SeededRandom>(SeedFromSystem());
    s.guids = std::make_unique<GuidSource>(0);
    s.clock = std::make_unique<SystemClock>();
    if (options.sound)
        s.audio = std::make_unique<SdlAudio>();
    else
        s.audio = std::make_unique<SilentAudio>();
    return s;
}

DesktopEngine::DesktopEngine(const DesktopServicesOptions& options) : Engine(MakeDesktopServices(options)) {
    // A routine that fails is logged and the game goes on; tests rethrow instead.
    scheduler().rethrowErrors = false;
    // An unreadable store has been moved aside, not overwritten; say so once at start.
    if (auto* file = dynamic_cast<FilePreferences*>(&preferences()); file && !file->loadError().empty())
        log().Write(file->loadError());
    if (auto* sound = dynamic_cast<SdlAudio*>(&audio()); sound && !sound->opened())
        log().Write("no sound device, playing silently: " + sound->openError());
}

}  // namespace ravenmark
