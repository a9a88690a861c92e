/*
 * Registers a two-turn debuff mark that costs the holder its turns.
 */
#include "battle/effects/DebuffStunEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffStunEffectData> registrar("DebuffStunEffectData");
}

DebuffStunEffectData::DebuffStunEffectData() {
    displayName = "Stun";
    // Unlike Sleep, it listens for no damage event, so a hit does not wake the holder.
    effect_defaults::SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
}

}  // namespace ravenmark
