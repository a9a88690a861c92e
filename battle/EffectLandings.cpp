/*
 * Files each offered effect under a name built from its caster, skill and own name, and counts how
 * many offers took hold. Counting one effect and merging another tally both look entries up by the
 * same key, so battles counted apart add up line by line.
 */
#include "battle/EffectLandings.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

std::string EffectLandingName(const BaseEffectData& effect) {
    std::string name;
    if (const BaseCharacter* caster = effect.ownerCharacter) {
        name = (caster->isAlly ? "ally " : "enemy ") + std::to_string(caster->idx);
        if (const GameData* data = battle_links::FindCharacter(caster->idx)) name += " " + data->displayName;
    } else {
        name = "no caster";
    }
    if (effect.ownerBehaviour) name += " · " + effect.ownerBehaviour->displayName;
    return name + " · " + (effect.displayName.empty() ? std::string("(unnamed)") : effect.displayName);
}

// Name and buff flag together are the key, so a buff and a debuff of one name stay apart. The
// reference points into the vector and holds only until the next new entry is added.
EffectLanding& EffectLandings::Entry(const std::string& name, bool buff) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const EffectLanding& e) { return e.name == name && e.buff == buff; });
    if (it != entries_.end()) return *it;
    entries_.push_back({name, buff, 0, 0});
    return entries_.back();
}

void EffectLandings::Count(const BaseEffectData& effect, bool landed) {
    EffectLanding& entry = Entry(EffectLandingName(effect), effect.effectType != EffectType::Debuff);
    ++entry.offered;
    if (landed) ++entry.landed;
}

void EffectLandings::Add(const std::vector<EffectLanding>& other) {
    for (const EffectLanding& e : other) {
        EffectLanding& entry = Entry(e.name, e.buff);
        entry.offered += e.offered;
        entry.landed += e.landed;
    }
}

}  // namespace ravenmark
