#pragma once
// The deck and relics of a battle record placed on the player as they stand,
// so the battle fights with what the recorded one fought with.
#include <vector>

#include "battle/replay/BattleRecord.h"

namespace ravenmark::replay {

// Adds and places the recorded relics in `mode`'s relic deck; when `deck` is
// not empty, empties `mode`'s deck and places a new character for each
// recorded ally (level, upgrade, transcendence, equipment as recorded).
void PlaceRecordedDeck(BattleModeType mode, const std::vector<RecordedAlly>& deck,
                       const std::vector<RecordedRelic>& relics);

}  // namespace ravenmark::replay
