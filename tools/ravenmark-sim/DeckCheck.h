#pragma once
#include <vector>

#include "tools/ravenmark-sim/SimOptions.h"

namespace ravenmark::sim {

// Refuses a --deck the game could never field: an unknown character, a level over the cap of an
// untranscended character, an upgrade over the maximum, or one character placed twice. Needs the
// character table loaded; throws std::invalid_argument naming the entry.
void CheckDeck(const std::vector<DeckEntry>& deck);

}  // namespace ravenmark::sim
