/*
 * Registers a two-turn buff that is a pure mark: it overrides no effect method, and its presence
 * on the holder is what counts.
 */
#include "battle/effects/BuffIgnoreEffectDamageEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffIgnoreEffectDamageEffectData> registrar(
    "BuffIgnoreEffectDamageEffectData");
}

using namespace effect_defaults;

BuffIgnoreEffectDamageEffectData::BuffIgnoreEffectDamageEffectData() {
    displayName = "Ignore Effect Damage";
    // Two turns counted at turn ends, with no count timing.
    SetTwoTurnMark(*this, EffectType::Buff);
    effectInstancePositionType = EffectInstancePositionType::Center;
}

}  // namespace ravenmark
