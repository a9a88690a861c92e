/*
 * Registers a damage-over-time debuff that scales with the holder's maximum HP, whoever applied
 * it.
 */
#include "battle/effects/DamagePoisoningEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DamagePoisoningEffectData> registrar("DamagePoisoningEffectData");
}

using namespace effect_defaults;

DamagePoisoningEffectData::DamagePoisoningEffectData() {
    displayName = "Poisoning";
    // Damage and countdown both use TurnInit, so the default two turns give two ticks: 100 each at
    // 2000 maximum HP.
    SetDamageOverTime(*this, EffectRepeatType::TurnInit);
    effectAmount = 5.0f;
    targetStatModifyerType = StatModifyType::FixedRate;
}

}  // namespace ravenmark
