/*
 * Draws equipment cells, filled or empty. Both paths begin with a Clear, directly or through
 * DrawGradedCell, and switch their marks afterwards, so one cell can be redrawn for different
 * pieces.
 */
#include "screens/equipment/EquipmentContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "screens/common/GradedCell.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void EquipmentContentItemChild::Refresh(IconCell& cell, const EquipmentCombineData& entry, bool selected) {
    DrawGradedCell(cell, entry.gameData->iconSprite, entry.gameData->gradeType, IconCell::Layout::Item);
    cell.bottomText->text = "+" + std::to_string(entry.userData->upgrade);
    cell.lockMark->SetActive(entry.userData->isLocked);
    // A piece counts as worn when it holds the uid of a character.
    cell.placedMark->SetActive(!entry.userData->equipedCharacterUId.empty());
    cell.selectMark->SetActive(selected);
}

void EquipmentContentItemChild::RefreshEmptySlot(IconCell& cell) {
    const ColorSystem* colors = ColorSystem::Inst();
    cell.Clear(colors ? colors->buttonGrayBackEnable : widget_style::kSecondaryColor);
    cell.emptyMark->SetActive(true);
}

}  // namespace ravenmark
