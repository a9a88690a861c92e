#pragma once
// The order of relic lists: the relic screen's grid and the stage screen's relic pop-up.
#include <vector>

#include "player/ItemCombineData.h"

namespace ravenmark {

// Relics placed in any relic deck first; then more copies first; then lower idx first.
// Negative when `a` comes first, positive when `b` does, 0 only for the same relic.
int SortRelicCombineList(const RelicCombineData& a, const RelicCombineData& b);

// One entry per relic held, in inventory order; a relic without a definition is left out and
// written to the debug log.
std::vector<RelicCombineData> BuildRelicCombineDatas();

// Sorts in place by SortRelicCombineList.
void SortRelicCombineDatas(std::vector<RelicCombineData>& entries);

}  // namespace ravenmark
