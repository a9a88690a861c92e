#include "battle/effects/DebuffSelfHarmEffectData.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffSelfHarmEffectData> registrar("DebuffSelfHarmEffectData");
}

DebuffSelfHarmEffectData::DebuffSelfHarmEffectData() {
    displayName = "Self Harm";
    effectType = EffectType::Debuff;
    effectActOnType = EffectActOnType::Maintain;
    effectDetailType = EffectDetailType::Independent;
    effectRemoveType = EffectRemoveType::TurnOnly;
    effectTurnDecreaseTimingType = EffectTurnDecreaseType::TurnEnd;
    maintainTurn = 2;
    effectCountDecreaseTimingType = EffectCountDecreaseType::None;
    maintainCount = 5;
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
    autoChangeEffectForward = true;
}

}  // namespace ravenmark
