#pragma once
// The game's sounds, made rather than recorded: every clip name gives a short effect or a
// looping music track, the same samples for the same name on every run. Names the game's sound
// service uses ("damagedSound", "criSound", "bossBgm" ...) get a recipe that fits what they
// mean; any other name gets a sound of its own derived from the name.
#include <cstdint>
#include <string_view>
#include <vector>

namespace ravenmark {

struct SynthSound {
    static constexpr int kSampleRate = 44100;
    std::vector<int16_t> samples;  // interleaved stereo
    double Seconds() const { return static_cast<double>(samples.size()) / 2.0 / kSampleRate; }
};

SynthSound SynthesiseEffect(std::string_view clip);
// A loop whose end joins its start: a few bars in the mood of the home screen or a battle mode.
SynthSound SynthesiseMusic(std::string_view clip);

}  // namespace ravenmark
