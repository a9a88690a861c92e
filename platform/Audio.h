#pragma once
#include <string>

namespace ravenmark {

// Sound output. Clips are named by strings; effects overlap, one music track
// plays at a time.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
    virtual void PlayMusic(const std::string& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace ravenmark
