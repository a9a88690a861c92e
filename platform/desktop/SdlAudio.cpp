/*
 * Plays named clips through SDL_mixer, building each clip's samples on first use and keeping them
 * in one map for effects and another for music. The constructor decides whether there is a device;
 * when it fails, `opened_` stays false and the play calls return before they reach the mixer.
 * Effects take a free channel from the pool, while music restarts on its own.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/Synthesiser.h"

namespace ravenmark {
namespace {

// Must stay 0, because Mix_ReserveChannels(1) sets aside the first channel.
constexpr int kMusicChannel = 0;

int MixVolume(float volume) {
    // Out-of-range volumes are clamped first; 0.5 becomes 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(SynthSound::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        openError_ = Mix_GetError();
        // Released here because the destructor returns early when `opened_` is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    opened_ = true;
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);  // channel 0 is the music's; effects never take it
}

SdlAudio::~SdlAudio() {
    if (!opened_) return;
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    effects_.clear();
    tracks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const std::string& clip, bool music) {
    auto& cache = music ? tracks_ : effects_;
    auto found = cache.find(clip);
    if (found == cache.end()) {
        Clip made;
        made.samples = (music ? SynthesiseMusic(clip) : SynthesiseEffect(clip)).samples;
        auto* bytes = reinterpret_cast<Uint8*>(made.samples.data());
        // The chunk borrows the sample buffer instead of copying it. Moving the Clip into the map
        // keeps the vector's heap buffer, so the pointer stays valid.
        made.chunk.reset(
            Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(made.samples.size() * sizeof(int16_t))));
        found = cache.emplace(clip, std::move(made)).first;
    }
    return found->second.chunk.get();
}

void SdlAudio::PlayEffect(const std::string& clip, float volume) {
    ++effectsPlayed_;
    if (!opened_ || clip.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip, false);
    if (!chunk) return;
    // With every channel busy the oldest effect gives way, so a new hit is always heard.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest > kMusicChannel) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, 0);
        }
    }
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::PlayMusic(const std::string& clip, float volume) {
    music_ = clip;
    musicVolume_ = volume;
    if (!opened_ || clip.empty()) return;
    Mix_Chunk* chunk = ChunkFor(clip, true);
    if (!chunk) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_PlayChannel(kMusicChannel, chunk, -1);  // from the beginning, looping
    Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (opened_) Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::StopMusic() {
    music_.clear();
    if (opened_) Mix_HaltChannel(kMusicChannel);
}

}  // namespace ravenmark
