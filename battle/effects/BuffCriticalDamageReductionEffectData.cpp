/*
 * Defines the critical damage reduction buff by registering its kind and setting its name and
 * two-turn mark defaults; it carries no calculation of its own.
 */
#include "battle/effects/BuffCriticalDamageReductionEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffCriticalDamageReductionEffectData> registrar(
    "BuffCriticalDamageReductionEffectData");
}

using namespace effect_defaults;

BuffCriticalDamageReductionEffectData::BuffCriticalDamageReductionEffectData() {
    displayName = "Critical Damage Reduction";
    SetTwoTurnMark(*this, EffectType::Buff);
}

}  // namespace ravenmark
