/*
 * Registers a one-shot debuff that strips buffs from its target, the mirror image of Cure. Data
 * read by ReadFields selects the way and the amounts, and IndependentEffect passes them to a
 * SkillRemoval.
 */
#include "battle/effects/DebuffDispelEffectData.h"

#include "battle/BaseCharacter.h"
#include "battle/effects/EffectDefaults.h"
#include "battle/effects/SkillRemoval.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, DebuffDispelEffectData> registrar("DebuffDispelEffectData");
}

using namespace effect_defaults;

DebuffDispelEffectData::DebuffDispelEffectData() {
    displayName = "Dispel";
    SetOneShot(*this, EffectType::Debuff);
    // Immune and Invincibility refuse debuffs and are buffs themselves, so without these flags
    // they would block their own removal.
    ignoreInvincibility = true;
    ignoreImmune = true;
    useElementPoint = false;
}

void DebuffDispelEffectData::IndependentEffect() {
    if (!targetCharacter) return;
    // DespelType values must match SkillRemovalWay, since the cast keeps the number.
    SkillRemoval removal{static_cast<SkillRemovalWay>(dispelType), removeDebuffRandomCount, removeTurn,
                         removeCount};
    removal.Apply(*targetCharacter, EffectType::Buff);
}

void DebuffDispelEffectData::ReadFields(FieldReader& r) {
    BaseEffectData::ReadFields(r);
    r.Read("dispelType", dispelType);
    r.Read("removeDebuffRandomCount", removeDebuffRandomCount);
    r.Read("removeTurn", removeTurn);
    r.Read("removeCount", removeCount);
}

}  // namespace ravenmark
