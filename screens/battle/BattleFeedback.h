#pragma once
// The battle display's reach into the presentation services: palette colours
// by their field and sounds by their operation. Each one is a no-op (or white)
// when its service is absent, as in a bare test field.
#include <string>

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"

namespace ravenmark::battle_feedback {

Color Palette(Color ColorSystem::*field);
void PlaySound(void (SoundSystem::*play)(float), float volume);
void PlayClip(const std::string& clip, float volume);
// A whole amount as the player reads it ("-12", "0").
std::string AmountText(float amount);

}  // namespace ravenmark::battle_feedback
