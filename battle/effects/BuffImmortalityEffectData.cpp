/*
 * Registers a two-turn mark that does no work of its own, and sets its visual at the holder's
 * feet, on the back layer.
 */
#include "battle/effects/BuffImmortalityEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffImmortalityEffectData> registrar("BuffImmortalityEffectData");
}

using namespace effect_defaults;

BuffImmortalityEffectData::BuffImmortalityEffectData() {
    displayName = "Immortality";
    // Counts are tied to Immortality, but removal stays TurnOnly.
    SetTwoTurnMark(*this, EffectType::Buff, EffectCountDecreaseType::Immortality);
    effectInstancePositionType = EffectInstancePositionType::Bottom;
    effectObjOnBackLayer = true;
}

}  // namespace ravenmark
