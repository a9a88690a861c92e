/*
 * Registers a two-turn debuff mark that blocks buffs by being present on the holder.
 */
#include "battle/effects/DebuffProhibitingBuffEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffProhibitingBuffEffectData> registrar(
    "DebuffProhibitingBuffEffectData");
}

using namespace effect_defaults;

DebuffProhibitingBuffEffectData::DebuffProhibitingBuffEffectData() {
    displayName = "Prohibiting Buff";
    // Cure and Resurrection set ignoreProhibit, so they still get through it.
    SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
}

}  // namespace ravenmark
