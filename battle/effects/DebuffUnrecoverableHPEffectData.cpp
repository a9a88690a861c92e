/*
 * Registers a two-turn debuff mark against HP recovery; it changes no HP itself and adds no
 * fields.
 */
#include "battle/effects/DebuffUnrecoverableHPEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffUnrecoverableHPEffectData> registrar(
    "DebuffUnrecoverableHPEffectData");
}

using namespace effect_defaults;

DebuffUnrecoverableHPEffectData::DebuffUnrecoverableHPEffectData() {
    displayName = "Unrecoverable HP";
    // The kind itself names the blocked stat, so no target stat is set.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
}

}  // namespace ravenmark
