#pragma once
// A record's inputs played into a running battle at their steps. Each comes
// between two steps, once as many steps have passed as when the player made
// it: the desktop takes a press before the frame's steps, and a replay plays
// it at the same place.
#include <cstdint>
#include <vector>

#include "battle/replay/BattleRecord.h"

namespace ravenmark {
class BattleModeView;
}

namespace ravenmark::replay {

class InputFeed {
  public:
    InputFeed() = default;
    explicit InputFeed(std::vector<RecordedInput> inputs) : inputs_(std::move(inputs)) {}

    // Plays every input due by engine frame `frame`.
    void PlayDue(BattleModeView& battle, uint64_t frame);
    // How many steps may pass from `frame` before the next input is due (the
    // most a headless leap may take); `most` when none is left.
    uint64_t StepsToNext(const BattleModeView& battle, uint64_t frame, uint64_t most) const;
    // Inputs the battle could not take (no ally's turn open, no such skill,
    // item or target): the replay has parted from its record.
    int refused() const { return refused_; }

  private:
    std::vector<RecordedInput> inputs_;
    size_t next_ = 0;
    int refused_ = 0;
};

}  // namespace ravenmark::replay
