/*
 * Registers a two-turn debuff that also ends early when its provoker dies. IndependentEffect
 * subscribes to the owner's death event, and ClearIndependentEffect unsubscribes with the same
 * object and key.
 */
#include "battle/effects/DebuffProvocationEffectData.h"

#include "battle/effects/EffectDefaults.h"

#include "battle/BaseCharacter.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffProvocationEffectData> registrar("DebuffProvocationEffectData");
// Add and Remove must use the same key, or the subscription would outlive the effect.
constexpr const char* kOnProvokerDied = "OnRemoveApplyedEffect";
}  // namespace

DebuffProvocationEffectData::DebuffProvocationEffectData() {
    displayName = "Provocation";
    effect_defaults::SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
    autoChangeEffectForward = true;
}

void DebuffProvocationEffectData::IndependentEffect() {
    if (!ownerCharacter) return;
    // The provoker's event must not keep the holder's effect alive.
    std::weak_ptr<BaseEffectData> weak = weak_from_this();
    ownerCharacter->OnDieEvent.Add(this, kOnProvokerDied, [weak] {
        // If the effect is already gone, lock() yields null and the provoker's death changes
        // nothing.
        if (auto self = std::static_pointer_cast<DebuffProvocationEffectData>(weak.lock())) {
            self->OnRemoveApplyedEffect();
        }
    });
}

void DebuffProvocationEffectData::ClearIndependentEffect() {
    if (ownerCharacter) ownerCharacter->OnDieEvent.Remove(this, kOnProvokerDied);
}

void DebuffProvocationEffectData::OnRemoveApplyedEffect() {
    ClearEffectData();
}

}  // namespace ravenmark
