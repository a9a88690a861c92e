/*
 * Walks a step-ordered input list with one cursor, so nothing is played twice.
 */
#include "battle/replay/InputFeed.h"

#include <algorithm>

#include "battle/BattleModeView.h"
#include "battle/replay/ReplayInputs.h"

namespace ravenmark::replay {

void InputFeed::PlayDue(BattleModeView& battle, uint64_t frame) {
    const uint64_t at = battle.recorder.StepAt(frame);
    while (next_ < inputs_.size() && inputs_[next_].step <= at) {
        // A refused input is counted and passed over, never retried.
        if (!ApplyInput(battle, inputs_[next_])) ++refused_;
        ++next_;
    }
}

uint64_t InputFeed::StepsToNext(const BattleModeView& battle, uint64_t frame, uint64_t most) const {
    if (next_ >= inputs_.size()) return most;
    const uint64_t at = battle.recorder.StepAt(frame);
    const uint64_t due = inputs_[next_].step;
    // The steps are unsigned, so an overdue input must give 0: at step 10, due 12 gives 2.
    return std::min(most, due > at ? due - at : 0);
}

}  // namespace ravenmark::replay
