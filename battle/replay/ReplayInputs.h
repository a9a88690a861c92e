#pragma once
// Plays a recorded input into a running battle the way the player's press did:
// through the command panel for skills, items and the end of a turn (or
// straight to PlayerCommands when the battle has no panel), through the
// controller's buttons for automatic play and speed.
#include "battle/replay/BattleRecord.h"

namespace ravenmark {
class BattleModeView;
}

namespace ravenmark::replay {

// False when the battle cannot take the input now (no ally's turn open, no
// such skill, item or target): the replay has parted from its record.
bool ApplyInput(BattleModeView& battle, const RecordedInput& input);

}  // namespace ravenmark::replay
