#include "battle/effects/DebuffSleepEffectData.h"

#include "battle/effects/EffectDefaults.h"

#include "battle/BaseCharacter.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffSleepEffectData> registrar("DebuffSleepEffectData");
constexpr const char* kOnAwake = "OnAwakeSleep";
}  // namespace

DebuffSleepEffectData::DebuffSleepEffectData() {
    displayName = "Sleep";
    effect_defaults::SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
}

void DebuffSleepEffectData::IndependentEffect() {
    if (!targetCharacter) return;
    // Only a hit that lands fires the damaged event: refused and dodged hits
    // and effect damage leave the sleeper asleep.
    targetCharacter->OnDamagedListener.Add(this, kOnAwake, Bind([](BaseEffectData& self) {
                                               static_cast<DebuffSleepEffectData&>(self).OnAwakeSleep();
                                           }));
}

void DebuffSleepEffectData::ClearIndependentEffect() {
    if (targetCharacter) targetCharacter->OnDamagedListener.Remove(this, kOnAwake);
}

void DebuffSleepEffectData::OnAwakeSleep() {
    OnTurnDecreaseEvent(maintainTurn);
}

}  // namespace ravenmark
