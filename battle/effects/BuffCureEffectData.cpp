/*
 * Registers a one-shot buff that strips debuffs from its target. The constructor sets the
 * defaults, ReadFields replaces them from data, and IndependentEffect hands the four settings to a
 * SkillRemoval.
 */
#include "battle/effects/BuffCureEffectData.h"

#include "battle/BaseCharacter.h"
#include "battle/effects/EffectDefaults.h"
#include "battle/effects/SkillRemoval.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseEffectData, BuffCureEffectData> registrar("BuffCureEffectData");
}

using namespace effect_defaults;

BuffCureEffectData::BuffCureEffectData() {
    displayName = "Cure";
    SetOneShot(*this, EffectType::Buff);
    // The cure is itself a buff, so a Prohibiting Buff mark would otherwise refuse it.
    ignoreProhibit = true;
}

void BuffCureEffectData::IndependentEffect() {
    if (!targetCharacter) return;
    // The cast carries the number over unchanged, so CureType and SkillRemovalWay must keep
    // matching values.
    SkillRemoval removal{static_cast<SkillRemovalWay>(cureType), removeRandomDebuffCount, removeTurn,
                         removeCount};
    removal.Apply(*targetCharacter, EffectType::Debuff);
}

void BuffCureEffectData::ReadFields(FieldReader& r) {
    BaseEffectData::ReadFields(r);
    r.Read("cureType", cureType);
    r.Read("removeRandomDebuffCount", removeRandomDebuffCount);
    r.Read("removeTurn", removeTurn);
    r.Read("removeCount", removeCount);
}

}  // namespace ravenmark
