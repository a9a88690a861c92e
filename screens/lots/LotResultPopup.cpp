/*
 * Shows what a lot gave: Open draws the records into a fixed set of icon cells, hides the cells
 * left over and lights one of the background effects. BuildView makes the cells and effects, and
 * each Open reuses them, so it has to set every one of them on or off. DrawLootIcon does the
 * drawing for a single record and needs nothing from the pop-up, so it works on any icon cell.
 */
#include "screens/lots/LotResultPopup.h"

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "screens/character/CharacterCard.h"
#include "screens/common/GradedCell.h"
#include "ui/Localize.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace style = widget_style;

// A case that finds its data draws the cell and returns. A break means that the table has no such
// idx, and control reaches the plain empty frame at the end.
void DrawLootIcon(IconCell& cell, const DropLootData& loot) {
    const ColorSystem* colors = ColorSystem::Inst();
    const SpriteSystem* sprites = SpriteSystem::Inst();
    switch (loot.DropLootType()) {
        case DropLootType::Character:
            if (const GameData* data = CharacterDatabaseStaticJson::Inst().FindOfIdx(loot.idx)) {
                DrawGradedCell(cell, CharacterFigureSprite(*data), data->gradeType,
                               IconCell::Layout::Character);
                // After DrawGradedCell, so that the element's colour is the one that stays on the
                // frame. Without a colour system the frame is left as that call drew it.
                if (colors) cell.frame->color = colors->GetElementColor(data->elementType);
                cell.SetBottomName(LocalizedName(*data));
                return;
            }
            break;
        case DropLootType::Equipment:
            if (const EquipmentData* data = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(loot.idx)) {
                DrawGradedCell(cell, data->iconSprite, data->gradeType, IconCell::Layout::Item);
                cell.SetBottomName(LocalizedName(*data));
                return;
            }
            break;
        case DropLootType::Item:
            if (const ItemData* data = ItemDatabaseResoucesLoad::Inst().FindItemData(loot.idx)) {
                DrawGradedCell(cell, data->iconSprite, data->gradeType, IconCell::Layout::Item);
                cell.bottomText->text = "x" + std::to_string(loot.count);
                return;
            }
            break;
        case DropLootType::Relic:
            if (const RelicData* data = ItemDatabaseResoucesLoad::Inst().FindRelicsData(loot.idx)) {
                // Relics are drawn without a grade, so the frame takes the relic colour, or the
                // secondary colour when there is no colour system.
                cell.Clear(colors ? colors->relicColor : style::kSecondaryColor);
                cell.SetPicture(data->iconSprite, IconCell::Layout::Item);
                cell.bottomText->text = "x" + std::to_string(loot.count);
                return;
            }
            break;
        default: {
            // No table is searched here: the idx is cast to the enum, and the enum's name picks
            // the icon.
            const std::string name = loot.DropLootType() == DropLootType::Money
                                         ? MoneyTypeName(static_cast<MoneyType>(loot.GetIdx()))
                                         : LootScrollTypeName(static_cast<LootScrollType>(loot.GetIdx()));
            cell.Clear(style::kSecondaryColor);
            // Without a sprite system the type's name itself is passed as the picture.
            cell.SetPicture(sprites ? sprites->GetUIIcons(name) : name, IconCell::Layout::SmallIcon);
            cell.bottomText->text = "x" + std::to_string(loot.count);
            return;
        }
    }
    cell.Clear(style::kSecondaryColor);  // a record the tables no longer know
}

void LotResultPopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 1500, 720);
    // Indexed in step with effectObjs, so a further effect needs a colour here as well.
    const Color effectColors[] = {
        {1.0f, 0.84f, 0.29f, 0.35f}, {0.71f, 0.55f, 1.0f, 0.35f}, {0.93f, 0.66f, 0.22f, 0.3f}};
    for (size_t i = 0; i < effectObjs.size(); ++i) {
        ViewBuilder effect = panel.Child("Effect" + std::to_string(i)).Size(1460, 480).At(0, 0);
        // The effect covers much of the panel, so it must not catch presses.
        effect.AddImage(style::kHighlightSprite, effectColors[i])->raycastTarget = false;
        effectObjs[i] = effect.object();
    }
    Text* title =
        panel.Child("Title").Size(1400, 60).At(0, 300).AddText("ui_lot_result", style::kTitleFontSize);
    title->color = style::kTitleColor;
    for (int i = 0; i < kIconCount; ++i) {
        IconCell* cell = IconCell::Build(panel, "Icon" + std::to_string(i + 1), 200);
        // Five cells to a row. For i = 7 the column is 7 % 5 = 2 and the row 7 / 5 = 1, which
        // gives x = -560 + 560 = 0 and y = 110 - 230 = -120.
        ViewBuilder(cell->gameObject()).At(-560 + 280 * (i % 5), 110 - 230 * (i / 5));
        // The cells only display, so a press on them does nothing.
        cell->button->interactable = false;
        icons[i] = cell;
    }
    AddPrimaryButton(
        panel.Child("ButtonOk").Size(260, 90).At(0, -300), [this] { Close(); }, "ui_ok");
}

// Takes the records in order, one per cell. Records beyond kIconCount are not drawn.
void LotResultPopup::Open(const std::vector<DropLootRef>& records, GameDataType gameDataType) {
    BaseViewEscapeStatic::Open();
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayPositivePopupSound(0.7f);
    for (int i = 0; i < kIconCount; ++i) {
        // A null record hides its own cell and leaves a gap, since the later records keep their
        // places. The size is checked first, so the index stays within the list.
        const bool shown = i < static_cast<int>(records.size()) && records[i];
        icons[i]->gameObject()->SetActive(shown);
        if (shown) DrawLootIcon(*icons[i], *records[i]);
    }
    // Money lights effect 0, relics effect 1 and any other kind effect 2; the item tab, for
    // example, passes Item and gets 2.
    const size_t effect = gameDataType == GameDataType::Money   ? 0
                          : gameDataType == GameDataType::Relic ? 1
                                                                : 2;
    for (size_t i = 0; i < effectObjs.size(); ++i)
        effectObjs[i]->SetActive(i == effect);
}

}  // namespace ravenmark
