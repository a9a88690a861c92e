#pragma once
// What cures and dispels share: which of the target's removable effects they
// treat and what they do to each.
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// The six ways, with the values both the cure's and the dispel's types store.
enum class SkillRemovalWay : int32_t {
    PerfectRemoveAll = 0,
    PerfectRemoveRandom = 1,
    TurnRemoveAll = 2,
    TurnRemoveRandom = 3,
    CountRemoveAll = 4,
    CountRemoveRandom = 5,
};

struct SkillRemoval {
    SkillRemovalWay way = SkillRemovalWay::PerfectRemoveAll;
    int randomCount = 2;
    int removeTurn = 2;
    int removeCount = 3;

    // Treats the target's effects of `treated` type that skills may remove.
    // The "All" ways go from the last to the first; the "Random" ways take
    // the first `randomCount` of those, shuffled. Any other way does nothing.
    void Apply(BaseCharacter& target, EffectType treated) const;
};

}  // namespace ravenmark
