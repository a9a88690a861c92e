/*
 * Registers a two-turn buff mark whose count timing is Invincibility, while its remove type stays
 * the turn-based default.
 */
#include "battle/effects/BuffInvincibilityEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffInvincibilityEffectData> registrar("BuffInvincibilityEffectData");
}

using namespace effect_defaults;

BuffInvincibilityEffectData::BuffInvincibilityEffectData() {
    displayName = "Invincibility";
    // Dispel sets ignoreInvincibility and so gets past this mark.
    SetTwoTurnMark(*this, EffectType::Buff, EffectCountDecreaseType::Invincibility);
    effectInstancePositionType = EffectInstancePositionType::Center;
}

}  // namespace ravenmark
