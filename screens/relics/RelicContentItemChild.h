#pragma once
// One cell of the relic grid: the relic's icon in the relic colour, "+{copies}" and the placed
// mark when it stands in any relic deck.
#include "player/ItemCombineData.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

struct RelicContentItemChild {
    static void Refresh(IconCell& cell, const RelicCombineData& entry, bool selected);
};

}  // namespace ravenmark
