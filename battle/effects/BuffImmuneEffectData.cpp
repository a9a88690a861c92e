/*
 * Registers a lasting buff mark made of defaults alone, with no fields or behaviour added to the
 * base.
 */
#include "battle/effects/BuffImmuneEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffImmuneEffectData> registrar("BuffImmuneEffectData");
}

using namespace effect_defaults;

BuffImmuneEffectData::BuffImmuneEffectData() {
    displayName = "Immune";
    // Dispel sets ignoreImmune, so this mark does not stop it.
    SetTwoTurnMark(*this, EffectType::Buff);
    effectInstancePositionType = EffectInstancePositionType::Center;
}

}  // namespace ravenmark
