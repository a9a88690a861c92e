/*
 * Registers a one-shot buff that revives its target by passing three recovery shares to
 * OnResurrection; without a target it does nothing.
 */
#include "battle/effects/BuffResurrectionEffectData.h"

#include "battle/BaseCharacter.h"
#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffResurrectionEffectData> registrar("BuffResurrectionEffectData");
}

using namespace effect_defaults;

BuffResurrectionEffectData::BuffResurrectionEffectData() {
    displayName = "Resurrection";
    SetOneShot(*this, EffectType::Buff);
    // Both flags are needed because this is a buff that also recovers: a Prohibiting Buff or
    // Unrecoverable mark could otherwise refuse the revival.
    ignoreProhibit = true;
    ignoreUnrecovery = true;
}

void BuffResurrectionEffectData::IndependentEffect() {
    if (targetCharacter) targetCharacter->OnResurrection(recoveryHP, recoveryMP, recoveryBP);
}

void BuffResurrectionEffectData::ReadFields(FieldReader& r) {
    BaseEffectData::ReadFields(r);
    r.Read("recoveryHP", recoveryHP);
    r.Read("recoveryMP", recoveryMP);
    r.Read("recoveryBP", recoveryBP);
}

}  // namespace ravenmark
