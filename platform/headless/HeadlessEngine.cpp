/*
 * Builds the services that HeadlessOptions describes, hands them to the Engine base and lets the
 * caller advance it a chosen number of frames or until a condition holds.
 */
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {
EngineServices MakeServices(const HeadlessOptions& options) {
    EngineServices s;
    // memoryPreferences() casts without checking, so it is valid just when this first branch was
    // taken.
    if (options.preferencesPath.empty())
        s.preferences = std::make_unique<MemoryPreferences>(options.storage);
    else
        s.preferences = std::make_unique<FilePreferences>(options.preferencesPath);
    s.resources = std::make_unique<Resources>(options.contentRoot);
    s.random = std::make_unique<SeededRandom>(options.seed);
    s.guids = std::make_unique<GuidSource>(options.seed);
    s.clock = std::make_unique<FixedClock>(options.now);
    s.audio = std::make_unique<HeadlessAudio>();
    return s;
}
}  // namespace

HeadlessEngine::HeadlessEngine(HeadlessOptions options) : Engine(MakeServices(options)) {}

void HeadlessEngine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Frame(dt);
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame(dt);
    }
    // Asked once more so that a condition met by the last frame counts.
    return done();
}

}  // namespace ravenmark
