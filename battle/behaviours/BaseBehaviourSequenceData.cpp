/*
 * Supplies what the step kinds share: the gate that stops an ignore-loop step from playing again
 * until InitSequence clears isLooped, and the coroutine that applies an action along the hit list.
 */
#include "battle/behaviours/BaseBehaviourSequenceData.h"

#include "battle/BaseCharacter.h"
#include "battle/behaviours/BaseBehaviour.h"

namespace ravenmark {

void BaseBehaviourSequenceData::ReadFields(FieldReader& r) {
    r.Read("delayTime", delayTime);
    r.Read("ignoreLoop", ignoreLoop);
    r.Read("isLooped", isLooped);
    r.Read("ignoreSequenceDelay", ignoreSequenceDelay);
}

bool BaseBehaviourSequenceData::BeginPlay() {
    if (ignoreLoop && isLooped) return false;
    isLooped = true;
    return true;
}

BaseCharacter* BaseBehaviourSequenceData::Owner() const {
    return ownerBehaviour ? ownerBehaviour->owner : nullptr;
}

Routine BaseBehaviourSequenceData::WalkTargets(std::function<void(BaseCharacter*)> act) {
    // Holds the behaviour (and so this step) for as long as the walk runs.
    std::shared_ptr<BaseBehaviour> behaviour = ownerBehaviour->shared_from_this();
    for (size_t i = 0; i < behaviour->targetingCharacters.size(); ++i) {
        act(behaviour->targetingCharacters[i]);
        // The wait follows the last entry as well: at 0.2 s, three targets are hit at 0, 0.2 and
        // 0.4 s and the walk ends at 0.6 s.
        if (!ignoreSequenceDelay && behaviour->sequenceDelayTime != 0.0f) {
            co_await WaitForSeconds(behaviour->sequenceDelayTime);
        }
    }
}

}  // namespace ravenmark
