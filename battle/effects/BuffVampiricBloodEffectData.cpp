/*
 * Registers a two-turn buff mark that carries one number, the share of dealt damage to recover.
 */
#include "battle/effects/BuffVampiricBloodEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffVampiricBloodEffectData> registrar("BuffVampiricBloodEffectData");
}

using namespace effect_defaults;

BuffVampiricBloodEffectData::BuffVampiricBloodEffectData() {
    displayName = "Vampiric";
    SetTwoTurnMark(*this, EffectType::Buff);
    // A percentage: a hit for 300 gives back 60.
    effectAmount = 20.0f;
}

}  // namespace ravenmark
