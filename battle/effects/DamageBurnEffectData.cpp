/*
 * Registers a damage-over-time debuff whose strength comes from the owner's attack and not from
 * the holder's HP.
 */
#include "battle/effects/DamageBurnEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DamageBurnEffectData> registrar("DamageBurnEffectData");
}

using namespace effect_defaults;

DamageBurnEffectData::DamageBurnEffectData() {
    displayName = "Burn";
    SetDamageOverTime(*this, EffectRepeatType::TurnInit);
    useSelfStat = true;
    useSelfStatType = StatType::attack;
    useSelfStatModifyerType = StatModifyType::FixedRate;
    effectAmount = 26.0f;
    // The percentage is already applied to attack, so the result is taken as flat HP: 26 % of 500
    // is 130.
    targetStatModifyerType = StatModifyType::Fixed;
}

}  // namespace ravenmark
