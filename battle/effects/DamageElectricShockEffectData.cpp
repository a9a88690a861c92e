/*
 * Registers a damage-over-time debuff that scales with the owner's attack like Burn, but strikes
 * when the holder is damaged.
 */
#include "battle/effects/DamageElectricShockEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DamageElectricShockEffectData> registrar("DamageElectricShockEffectData");
}

using namespace effect_defaults;

DamageElectricShockEffectData::DamageElectricShockEffectData() {
    displayName = "Electric Shock";
    // Damaged sets when it strikes; the two turns still count down at turn starts, however many
    // hits land.
    SetDamageOverTime(*this, EffectRepeatType::Damaged);
    useSelfStat = true;
    useSelfStatType = StatType::attack;
    useSelfStatModifyerType = StatModifyType::FixedRate;
    effectAmount = 20.0f;
    targetStatModifyerType = StatModifyType::Fixed;
}

}  // namespace ravenmark
