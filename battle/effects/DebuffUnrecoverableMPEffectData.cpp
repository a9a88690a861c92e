/*
 * Registers a two-turn debuff mark against MP recovery, built from the shared mark defaults
 * without further settings.
 */
#include "battle/effects/DebuffUnrecoverableMPEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffUnrecoverableMPEffectData> registrar(
    "DebuffUnrecoverableMPEffectData");
}

using namespace effect_defaults;

DebuffUnrecoverableMPEffectData::DebuffUnrecoverableMPEffectData() {
    displayName = "Unrecoverable MP";
    // Removal is TurnOnly, so refused recoveries do not use the mark up.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
}

}  // namespace ravenmark
