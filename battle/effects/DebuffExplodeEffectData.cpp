/*
 * Registers a one-shot debuff that sets off one kind of damage over time already on the target.
 * ReadFields loads explodeType, and IndependentEffect turns that runtime value into a call of
 * OnExplode for the matching effect class.
 */
#include "battle/effects/DebuffExplodeEffectData.h"

#include "battle/BaseCharacter.h"
#include "battle/effects/DamageBleedingEffectData.h"
#include "battle/effects/DamageBurnEffectData.h"
#include "battle/effects/DamageElectricShockEffectData.h"
#include "battle/effects/DamagePoisoningEffectData.h"
#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffExplodeEffectData> registrar("DebuffExplodeEffectData");
}

using namespace effect_defaults;

DebuffExplodeEffectData::DebuffExplodeEffectData() {
    displayName = "Explode";
    SetOneShot(*this, EffectType::Debuff);
    useElementPoint = false;
    effectInstancePositionType = EffectInstancePositionType::Top;
}

void DebuffExplodeEffectData::IndependentEffect() {
    if (!targetCharacter) return;
    // The kind is a template argument, fixed at compile time, so every value needs its own case
    // and the header of its class. There is no default: a number outside the enum, as data might
    // hold, does nothing. A new damage kind needs an enum value, a name entry and a case here.
    switch (explodeType) {
        case ExplodeType::Burn:
            targetCharacter->OnExplode<DamageBurnEffectData>();
            break;
        case ExplodeType::Poisoning:
            targetCharacter->OnExplode<DamagePoisoningEffectData>();
            break;
        case ExplodeType::ElectricShock:
            targetCharacter->OnExplode<DamageElectricShockEffectData>();
            break;
        case ExplodeType::Bleeding:
            targetCharacter->OnExplode<DamageBleedingEffectData>();
            break;
    }
}

void DebuffExplodeEffectData::ReadFields(FieldReader& r) {
    BaseEffectData::ReadFields(r);
    r.Read("explodeType", explodeType);
}

}  // namespace ravenmark
