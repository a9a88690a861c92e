/*
 * Registers a damage-over-time debuff that is triggered by hits but still expires by turns.
 */
#include "battle/effects/DamageBleedingEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DamageBleedingEffectData> registrar("DamageBleedingEffectData");
}

using namespace effect_defaults;

DamageBleedingEffectData::DamageBleedingEffectData() {
    displayName = "Bleeding";
    SetDamageOverTime(*this, EffectRepeatType::Damaged);
    effectAmount = 1.0f;
    // FixedRate makes the amount a percentage of maximum HP: 1 % of 2000 is 20 per hit.
    targetStatModifyerType = StatModifyType::FixedRate;
}

}  // namespace ravenmark
