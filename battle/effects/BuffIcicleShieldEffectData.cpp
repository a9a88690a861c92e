/*
 * Sets up a two-turn shield buff and freezes its counter-damage and chance when it takes effect.
 * IndependentEffect stores both results in the object's own fields, so the reaction to a hit can
 * use them without asking the owner again.
 */
#include "battle/effects/BuffIcicleShieldEffectData.h"

#include "battle/BaseCharacter.h"
#include "battle/effects/EffectDefaults.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffIcicleShieldEffectData> registrar("BuffIcicleShieldEffectData");
}

using namespace effect_defaults;

BuffIcicleShieldEffectData::BuffIcicleShieldEffectData() {
    displayName = "Icicle Shield";
    SetKind(*this, EffectType::Buff, EffectActOnType::Maintain, EffectDetailType::Independent);
    SetCounters(*this, EffectRemoveType::TurnOnly, EffectTurnDecreaseType::TurnInit, 2,
                EffectCountDecreaseType::None, 5);
    // The amount is a percentage of the owner's attack, taken as a flat HP value: 20 % of 500
    // attack gives 100.
    useSelfStat = true;
    useSelfStatType = StatType::attack;
    useSelfStatModifyerType = StatModifyType::FixedRate;
    effectAmount = 20.0f;
    targetModifyStatType = StatType::hp;
    targetStatModifyerType = StatModifyType::Fixed;
    effectInstancePositionType = EffectInstancePositionType::Center;
    autoChangeEffectForward = true;
}

void BuffIcicleShieldEffectData::IndependentEffect() {
    // Kept from now on: later changes of the owner's attack do not reach it.
    calculateIcicleDamage = GetCalculateEffectAmount();
    // The owner's effectChance is added as points, not multiplied: 60 plus 15 gives 75. Without an
    // owner the base chance stays.
    if (ownerCharacter) icicleChance += ownerCharacter->GetStatPoint(StatType::effectChance);
}

void BuffIcicleShieldEffectData::ReadFields(FieldReader& r) {
    BaseEffectData::ReadFields(r);
    r.Read("icicleChance", icicleChance);
    // A loaded value lasts until IndependentEffect runs, which overwrites it.
    r.Read("calculateIcicleDamage", calculateIcicleDamage);
}

}  // namespace ravenmark
