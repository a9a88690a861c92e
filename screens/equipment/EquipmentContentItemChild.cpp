/*
 * Draws by clearing the cell first and then setting the texts and marks of the case at hand, so
 * nothing from an earlier piece is carried along. No state is kept here: the caller draws again
 * when the piece, its lock or the selection changes.
 */
#include "screens/equipment/EquipmentContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

// Both records of `entry` are read without a null check, so a caller looks the piece up first.
void EquipmentContentItemChild::Refresh(IconCell& cell, const EquipmentCombineData& entry, bool selected) {
    const ColorSystem* colors = ColorSystem::Inst();
    const GradeType grade = entry.gameData->gradeType;
    const Color gradeColor = colors ? colors->GetGradeColor(grade) : widget_style::kSecondaryColor;
    cell.Clear(gradeColor);
    cell.SetPicture(entry.gameData->iconSprite, IconCell::Layout::Item);
    cell.topText->text = GradeTypeName(grade);
    cell.topText->color = gradeColor;
    cell.bottomText->text = "+" + std::to_string(entry.userData->upgrade);
    cell.lockMark->SetActive(entry.userData->isLocked);
    // An empty wearer uid means that no character wears the piece.
    cell.placedMark->SetActive(!entry.userData->equipedCharacterUId.empty());
    cell.selectMark->SetActive(selected);
}

void EquipmentContentItemChild::RefreshEmptySlot(IconCell& cell) {
    const ColorSystem* colors = ColorSystem::Inst();
    cell.Clear(colors ? colors->buttonGrayBackEnable : widget_style::kSecondaryColor);
    cell.emptyMark->SetActive(true);
}

}  // namespace ravenmark
