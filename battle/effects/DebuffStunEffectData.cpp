#include "battle/effects/DebuffStunEffectData.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffStunEffectData> registrar("DebuffStunEffectData");
}

DebuffStunEffectData::DebuffStunEffectData() {
    displayName = "Stun";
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
}

}  // namespace ravenmark
