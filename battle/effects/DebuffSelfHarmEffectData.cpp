/*
 * Registers a two-turn debuff mark that restricts the holder's actions by its presence, with no
 * event hooks.
 */
#include "battle/effects/DebuffSelfHarmEffectData.h"

#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffSelfHarmEffectData> registrar("DebuffSelfHarmEffectData");
}

DebuffSelfHarmEffectData::DebuffSelfHarmEffectData() {
    displayName = "Self Harm";
    // Unlike Provocation it does not follow its owner's death, so its turns run on.
    effect_defaults::SetTwoTurnMark(*this, EffectType::Debuff);
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
    autoChangeEffectForward = true;
}

}  // namespace ravenmark
