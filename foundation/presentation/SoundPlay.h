#pragma once
#include <string>

#include "platform/Component.h"

namespace ravenmark {

// Plays a clip each time its effect object is shown.
class SoundPlay final : public ComponentOf<SoundPlay> {
  public:
    std::string audioClip;
    float volume = 0.5f;
    // True lets plays overlap; false keeps the clip to one start per 0.05 s.
    bool isDuplicateSound = false;

    void OnEnable() override;
};

}  // namespace ravenmark
