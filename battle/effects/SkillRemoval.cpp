/*
 * Carries out a skill's removal on one character: gathers the matching effects, narrows them for
 * the random ways, then runs each one's own turn or count decrease event. The effects are not
 * erased here; those events decide what ends.
 */
#include "battle/effects/SkillRemoval.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "platform/Engine.h"

namespace ravenmark {

void SkillRemoval::Apply(BaseCharacter& target, EffectType treated) const {
    // Shared pointers in a separate list keep the effects alive and the loop valid even if an
    // event changes target.effects.
    std::vector<std::shared_ptr<BaseEffectData>> matching;
    for (auto it = target.effects.rbegin(); it != target.effects.rend(); ++it) {
        if ((*it)->isCanBeRemovedBySkills && (*it)->effectType == treated) matching.push_back(*it);
    }
    const int way = static_cast<int>(this->way);
    if (way < 0 || way > 5) return;
    // Odd values are the random ways: 3 is TurnRemoveRandom, 2 is TurnRemoveAll.
    if (way % 2 == 1) {
        RandomSource& random = BattleRandomOf(&target).rules();
        for (size_t i = 0; i < matching.size(); ++i) {
            std::swap(matching[i], matching[random.Range(0, static_cast<int>(matching.size()))]);
        }
        // With five matches and a randomCount of 2, two remain; a negative count leaves none.
        matching.resize(std::min(matching.size(), static_cast<size_t>(std::max(randomCount, 0))));
    }
    for (const auto& effect : matching) {
        if (effect->isRemoved) continue;  // ended by an earlier one's removal
        switch (this->way) {
            case SkillRemovalWay::PerfectRemoveAll:
            case SkillRemovalWay::PerfectRemoveRandom:
                effect->OnTurnDecreaseEvent(effect->maintainTurn);
                break;
            case SkillRemovalWay::TurnRemoveAll:
            case SkillRemovalWay::TurnRemoveRandom:
                effect->OnTurnDecreaseEvent(removeTurn);
                break;
            case SkillRemovalWay::CountRemoveAll:
            case SkillRemovalWay::CountRemoveRandom:
                effect->OnCountDecreaseEvent(removeCount);
                break;
        }
    }
}

}  // namespace ravenmark
