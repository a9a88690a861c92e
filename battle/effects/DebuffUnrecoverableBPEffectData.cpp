/*
 * Registers a two-turn debuff mark that blocks recovery of the gauge alone, leaving HP and MP to
 * its sibling kinds.
 */
#include "battle/effects/DebuffUnrecoverableBPEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffUnrecoverableBPEffectData> registrar(
    "DebuffUnrecoverableBPEffectData");
}

using namespace effect_defaults;

DebuffUnrecoverableBPEffectData::DebuffUnrecoverableBPEffectData() {
    displayName = "Unrecoverable BP";
    // Counted at turn ends; no count timing is set.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
}

}  // namespace ravenmark
