/*
 * Assembles the services a desktop engine runs on and hands them to the Engine base.
 * MakeDesktopServices chooses between a file and memory for the preferences, and between SdlAudio
 * and silence for the sound. The constructor then asks the finished engine what it got, to record
 * the data folder and log a sound device that did not open.
 */
#include "platform/desktop/DesktopEngine.h"

#include <filesystem>
#include <random>

#include "platform/desktop/DataHome.h"
#include "platform/desktop/SdlAudio.h"

namespace ravenmark {
namespace {

uint64_t SeedFromSystem() {
    std::random_device device;
    // Two draws, the first shifted into the upper 32 bits, as one alone would fill only half the
    // seed.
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
    std::string why;
    const std::string dataHome = options.dataHome.empty() ? DesktopDataHome(why) : options.dataHome;
    // With no folder to write in, preferences stay in memory and carry the reason from `why`.
    if (dataHome.empty())
        s.preferences = std::make_unique<MemoryPreferences>(StorageState{.cannotSave = why});
    else
        s.preferences = std::make_unique<FilePreferences>(PreferencesPathIn(dataHome));
    s.resources = std::make_unique<Resources>(options.contentRoot);
    s.random = std::make_unique<SeededRandom>(options.seed != 0 ? options.seed : SeedFromSystem());
    s.guids = std::make_unique<GuidSource>(options.seed);
    s.clock = std::make_unique<SystemClock>();
    if (options.sound)
        s.audio = std::make_unique<SdlAudio>();
    else
        s.audio = std::make_unique<SilentAudio>();
    return s;
}

DesktopEngine::DesktopEngine(const DesktopServicesOptions& options) : Engine(MakeDesktopServices(options)) {
    // The cast is null for preferences in memory, which leaves dataHome_ empty.
    if (auto* file = dynamic_cast<FilePreferences*>(&preferences()))
        dataHome_ = std::filesystem::path(file->path()).parent_path().string();
    // A routine that fails is logged and the game goes on; tests rethrow instead.
    scheduler().rethrowErrors = false;
    if (auto* sound = dynamic_cast<SdlAudio*>(&audio()); sound && !sound->opened())
        log().Write("no sound device, playing silently: " + sound->openError());
}

}  // namespace ravenmark
