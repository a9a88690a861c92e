/*
 * Draws one stack into an icon cell: the grade supplies the accent colour and the top line, the
 * definition supplies the icon and the stack supplies the count.
 */
#include "screens/items/ItemContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void ItemContentItemChild::Refresh(IconCell& cell, const ItemCombineData& pair, bool selected) {
    const ColorSystem* colors = ColorSystem::Inst();
    const GradeType grade = pair.gameData->gradeType;
    const Color gradeColor = colors ? colors->GetGradeColor(grade) : widget_style::kSecondaryColor;
    cell.Clear(gradeColor);
    cell.SetPicture(pair.gameData->iconSprite, IconCell::Layout::SmallIcon);
    cell.topText->text = GradeTypeName(grade);
    cell.topText->color = gradeColor;
    // A pair whose stack is gone reads x0 instead of being dereferenced.
    cell.bottomText->text = "x" + std::to_string(pair.userData ? pair.userData->count : 0);
    cell.selectMark->SetActive(selected);
}

}  // namespace ravenmark
