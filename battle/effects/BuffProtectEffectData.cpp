/*
 * Registers a buff mark that can run out in two ways, by turns or by absorbed hits.
 */
#include "battle/effects/BuffProtectEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffProtectEffectData> registrar("BuffProtectEffectData");
}

using namespace effect_defaults;

BuffProtectEffectData::BuffProtectEffectData() {
    displayName = "Protect";
    // TurnAndCount brings the helper's count of five into play; the default TurnOnly would leave
    // just the two turns.
    SetTwoTurnMark(*this, EffectType::Buff, EffectCountDecreaseType::Protect, EffectRemoveType::TurnAndCount);
    effectInstancePositionType = EffectInstancePositionType::Center;
}

}  // namespace ravenmark
