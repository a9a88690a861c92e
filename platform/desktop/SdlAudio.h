#pragma once
// Sound through SDL_mixer: effects overlap on a pool of channels, the music loops on a channel
// of its own. Clips are synthesised from their names the first time they are played and kept.
// Without a sound device every operation still succeeds and is remembered, silently.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace ravenmark {

class SdlAudio final : public Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayEffect(const std::string& clip, float volume) override;
    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    bool opened() const { return opened_; }
    const std::string& openError() const { return openError_; }
    const std::string& music() const { return music_; }
    int effectsPlayed() const { return effectsPlayed_; }

    static constexpr int kEffectChannels = 24;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Clip {
        std::vector<int16_t> samples;  // owned here; the chunk points into them
        ChunkPtr chunk;
    };
    Mix_Chunk* ChunkFor(const std::string& clip, bool music);

    bool opened_ = false;
    std::string openError_;
    std::map<std::string, Clip> effects_, tracks_;
    std::string music_;
    float musicVolume_ = 1.0f;
    int effectsPlayed_ = 0;
};

}  // namespace ravenmark
