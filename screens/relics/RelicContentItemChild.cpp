/*
 * Draws one held relic into a cell from its pair of player record and table record; both pointers
 * are read without a check, so an entry must have both set.
 */
#include "screens/relics/RelicContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void RelicContentItemChild::Refresh(IconCell& cell, const RelicCombineData& entry, bool selected) {
    const ColorSystem* colors = ColorSystem::Inst();
    cell.Clear(colors ? colors->relicColor : widget_style::kSecondaryColor);
    cell.SetPicture(entry.gameData->iconSprite, IconCell::Layout::Item);
    cell.bottomText->text = "+" + std::to_string(entry.userData->count);
    cell.placedMark->SetActive(UserInventoryDatabase::Inst().IsPlacedRelic(entry.userData->idx));
    cell.selectMark->SetActive(selected);
}

}  // namespace ravenmark
