#pragma once
// One cell of the item grid: the stack's grade in its colour, the item's icon and the count.
#include "player/ItemCombineData.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

struct ItemContentItemChild {
    // Draws the pair into the cell; `selected` shows the selection mark.
    static void Refresh(IconCell& cell, const ItemCombineData& pair, bool selected);
};

}  // namespace ravenmark
