#pragma once
// The small factors that several battle rules share.
#include "foundation/Enums.h"

namespace ravenmark::battle_formulas {

// How much of a defensive stat gets through: 100 / (R + 100) for a positive
// stat, and above 1 for a negative one (a negative damage reduction or effect
// resistance makes the combatant easier to hurt).
inline float ResistFactor(float r) {
    return r > 0.0f ? 100.0f / (r + 100.0f) : 2.0f - 100.0f / (100.0f - r);
}

// The attacker's accuracy against a dodge: 100 leaves the dodge chance as it
// is, 200 halves it, 50 doubles it.
inline float AccuracyFactor(float a) {
    return a > 0.0f ? 100.0f / a : 2.0f - 100.0f / (100.0f - a);
}

// `amount` percent of `of`. Multiplying first and dividing by 100 keeps whole
// percentages of whole values exact: -10 x 0.01 x 100 in floats is -9.9999994,
// which rounds up to -9, while -10 x 100 / 100 is -10.
inline float Percent(float amount, float of) {
    return amount * of / 100.0f;
}

// An enemy's maximum HP is far above an ally's; skills that scale with it use
// only part of it.
inline float EnemyMaxHpScale(EnemyPowerType power) {
    switch (power) {
        case EnemyPowerType::Normal:
            return 0.5f * 1.05f;
        case EnemyPowerType::MiddleBoss:
            return 0.5f * 1.1f;
        case EnemyPowerType::Boss:
            return 0.25f * 1.15f;
    }
    return 1.0f;
}

}  // namespace ravenmark::battle_formulas
