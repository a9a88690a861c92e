/*
 * The colour and sound helpers look their service up on each call and keep no pointer to it.
 */
#include "screens/battle/BattleFeedback.h"

#include <cmath>
#include <string>

namespace ravenmark::battle_feedback {

Color Palette(Color ColorSystem::*field) {
    ColorSystem* colors = ColorSystem::Inst();
    return colors ? colors->*field : Color::White();
}

void PlaySound(void (SoundSystem::*play)(float), float volume) {
    if (SoundSystem* sounds = SoundSystem::Inst()) (sounds->*play)(volume);
}

void PlayClip(const std::string& clip, float volume) {
    if (SoundSystem* sounds = SoundSystem::Inst()) sounds->PlayNotDuplicateOneShot(clip, volume);
}

std::string AmountText(float amount) {
    // Halves round away from zero: 2.5 gives "3", and -0.4 gives "0", not "-0".
    const long long whole = std::llround(amount);
    return std::to_string(whole);
}

}  // namespace ravenmark::battle_feedback
