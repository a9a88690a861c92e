#pragma once
// Keeps the record of the battle being fought: the battle controller tells it
// when the battle begins, when each turn begins, what the player does and how
// the battle ends. Steps count the engine's fixed steps from the battle's start.
#include <cstdint>

#include "battle/replay/BattleRecord.h"

namespace ravenmark {
class BaseCharacter;
class BattleModeView;
}  // namespace ravenmark

namespace ravenmark::replay {

class BattleRecorder {
  public:
    // The deck and relics the battle placed, its mode, stage and seed.
    void Begin(const BattleModeView& battle, uint64_t frame);
    // The state of every combatant as a turn begins.
    void TurnBegun(const BattleModeView& battle, uint64_t frame);
    void Input(RecordedInput input, uint64_t frame);
    void End(const BattleModeView& battle, uint64_t frame);

    uint64_t StepAt(uint64_t frame) const { return frame - startFrame_; }
    bool recording() const { return recording_; }
    const BattleRecord& record() const { return record_; }

  private:
    BattleRecord record_;
    uint64_t startFrame_ = 0;
    bool recording_ = false;
};

// A combatant's state as the check-ups hold it.
CombatantState StateOf(const BaseCharacter& c);

}  // namespace ravenmark::replay
