/*
 * Registers a two-turn debuff mark that stops excess healing from becoming shield; the healing up
 * to maximum HP is not its concern.
 */
#include "battle/effects/DebuffUnrecoverableShieldEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffUnrecoverableShieldEffectData> registrar(
    "DebuffUnrecoverableShieldEffectData");
}

using namespace effect_defaults;

DebuffUnrecoverableShieldEffectData::DebuffUnrecoverableShieldEffectData() {
    displayName = "Unrecoverable Shield";
    // The helper sets kind and counters but no stat fields, which is why those are filled in
    // separately below.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
    // Not read by the check; kept as designers set it.
    effectAmount = 100.0f;
    targetModifyStatType = StatType::shield;
    targetStatModifyerType = StatModifyType::FixedRate;
}

}  // namespace ravenmark
