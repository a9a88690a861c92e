#pragma once
// The battle's reach into the presentation services: palette colours by their
// field, sounds by their operation, and the jitter of floating texts. Each one
// is a no-op (or white) when its service is absent, as in a bare test field.
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Random.h"

namespace ravenmark::battle_feedback {

Color Palette(Color ColorSystem::*field);
void PlaySound(void (SoundSystem::*play)(float), float volume);
void PlayClip(const std::string& clip, float volume);
// Floating texts scatter by their own stream, so what the player sees never
// moves the battle's rolls.
RandomSource& JitterRandom();
// A whole amount as the player reads it ("-12", "0").
std::string AmountText(float amount);

}  // namespace ravenmark::battle_feedback
