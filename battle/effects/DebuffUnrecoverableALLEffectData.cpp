/*
 * Registers the broadest of the recovery-blocking marks, a two-turn debuff with no behaviour of
 * its own.
 */
#include "battle/effects/DebuffUnrecoverableALLEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffUnrecoverableALLEffectData> registrar(
    "DebuffUnrecoverableALLEffectData");
}

using namespace effect_defaults;

DebuffUnrecoverableALLEffectData::DebuffUnrecoverableALLEffectData() {
    displayName = "Unrecoverable";
    // Resurrection sets ignoreUnrecovery, so it is meant to work despite this mark.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
}

}  // namespace ravenmark
