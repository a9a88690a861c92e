/*
 * Draws one item pair into a grid cell, from its grade to its selection mark; a pair without a
 * stack shows x0.
 */
#include "screens/items/ItemContentItemChild.h"

#include "screens/common/GradedCell.h"

namespace ravenmark {

void ItemContentItemChild::Refresh(IconCell& cell, const ItemCombineData& pair, bool selected) {
    DrawGradedCell(cell, pair.gameData->iconSprite, pair.gameData->gradeType, IconCell::Layout::SmallIcon);
    cell.bottomText->text = "x" + std::to_string(pair.userData ? pair.userData->count : 0);
    cell.selectMark->SetActive(selected);
}

}  // namespace ravenmark
