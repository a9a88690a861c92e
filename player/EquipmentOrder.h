#pragma once
// The order of the equipment list, on the equipment tab and the character screen alike.
#include <vector>

#include "player/ItemCombineData.h"

namespace ravenmark {

// Worn pieces first; then higher upgrade, higher grade, smaller idx; then uid ascending.
// Negative when `a` comes first, positive when `b` does, 0 only for the same piece.
int SortEquipmentCombineList(const EquipmentCombineData& a, const EquipmentCombineData& b);

// One entry per piece held, in inventory order; a piece without a definition is left out and
// written to the debug log.
std::vector<EquipmentCombineData> BuildEquipmentCombineDatas();

// Sorts in place by SortEquipmentCombineList.
void SortEquipmentCombineDatas(std::vector<EquipmentCombineData>& entries);

}  // namespace ravenmark
