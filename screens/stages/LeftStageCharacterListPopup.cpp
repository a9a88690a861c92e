/*
 * Lists the player's characters in the stage list's place and hands a clicked character's uid to
 * the stage screen, which does the placing. Opening the pop-up or changing the filter refills
 * characterSortCombineDatas from the shared combine list, and the grid cells draw from that copy
 * by number. The slot being edited and the battle mode live in BattleStageSelectView, so unplacing
 * reads them there and closing tells it to reset.
 */
#include "screens/stages/LeftStageCharacterListPopup.h"

#include "data/scenes/SceneSettings.h"
#include "data/scenes/StageSelectSettings.h"
#include "foundation/presentation/ColorSystem.h"
#include "platform/Engine.h"
#include "player/CharacterCombineList.h"
#include "player/CharacterPlacement.h"
#include "player/UserBattleModeDatabase.h"
#include "screens/common/CharacterCell.h"
#include "screens/stages/BattleStageSelectView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void LeftStageCharacterListPopup::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    const auto settings = LoadSceneSettings<StageSelectSettings>(Engine::Current().resources());
    self.Stretch();
    // Where the stage list lies: the left column of the stage screen.
    ViewBuilder root = self.Child("RootView").Size(900, 860).At(-470, -40);
    root.AddImage(style::kPanelSprite, style::kCardColor);
    const int filters = static_cast<int>(settings.filterLabelKeys.size());
    // The buttons share 860 pixels: four labels get 215 each, drawn 205 wide, with the first
    // centred at -430 + 107.5 = -322.5. The max keeps the division valid when the settings hold no
    // labels.
    const float width = 860.0f / static_cast<float>(std::max(1, filters));
    for (int i = 0; i < filters; ++i) {
        const int num = i + 1;
        filterButtons.push_back(AddSecondaryButton(
            root.Child("ButtonFilter" + std::to_string(num))
                .Size(width - 10, 64)
                .At(-430 + width * (i + 0.5f), 380),
            [this, num] { ButtonChangeCharacterListSortType(num); }, settings.filterLabelKeys[i]));
        filterButtons.back().label->fontSize = 28;
    }
    characterList =
        IconGrid::Build(root, "CharacterList", {0, -10}, {880, 660}, settings.characterEntriesPerRow, 150);
    characterList->refreshCell = [this](IconCell& cell, int k) {
        // The grid counts cells from 1 and the vector from 0.
        const CharacterCombineData& entry = characterSortCombineDatas[k - 1];
        DrawCharacterCell(cell, *entry.userData, *entry.gameData);
        cell.placedMark->SetActive(UserCharacterDatabase::Inst().IsPlacedCharacter(entry.userData->uid));
    };
    characterList->onCellClick = [this](int k) {
        // Placing may close this pop-up and rebuild the list: take the uid first.
        const std::string uid = characterSortCombineDatas[k - 1].userData->uid;
        if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->OnPlacementCharacter(uid);
    };
    AddSecondaryButton(
        root.Child("ButtonUnplace").Size(300, 70).At(0, -382), [this] { ButtonUnplace(); }, "ui_unplace");
}

void LeftStageCharacterListPopup::Open() {
    BaseViewEscapeStatic::Open();
    // Goes through the filter handler so that button colours and list agree. Closing does not
    // reset curSelectSortNum, so the last filter comes back.
    ButtonChangeCharacterListSortType(curSelectSortNum);
}

void LeftStageCharacterListPopup::Close() {
    BaseViewEscapeStatic::Close();
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->ResetPlacedCharacterList();
}

void LeftStageCharacterListPopup::ButtonChangeCharacterListSortType(int num) {
    curSelectSortNum = num;
    const ColorSystem* colors = ColorSystem::Inst();
    // Without a ColorSystem the loop is skipped and the buttons keep their colours, but the list
    // below is still filtered.
    for (size_t i = 0; i < filterButtons.size() && colors; ++i) {
        const bool chosen = static_cast<int>(i) + 1 == num;
        filterButtons[i].face->color = chosen ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
        filterButtons[i].label->color = chosen ? Color::White() : colors->textGrayDisable;
    }
    RefreshView();
}

void LeftStageCharacterListPopup::RefreshView() {
    CharacterCombineList& list = CharacterCombineList::Shared();
    // The order matters: refresh the shared data, copy the filtered rows, then set the count,
    // because the cells index into the copy.
    list.RefreshCombineData();
    characterSortCombineDatas = list.Filtered(curSelectSortNum);
    characterList->SetCount(static_cast<int>(characterSortCombineDatas.size()));
}

void LeftStageCharacterListPopup::ButtonUnplace() {
    BattleStageSelectView* stages = BattleStageSelectView::Inst();
    if (!stages) return;
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const int deck = UserBattleModeDatabase::Inst().GetSelectedDeckNum(stages->curBattleModeType);
    // Slot number 3 becomes index 2, and 0 (no slot being edited) becomes -1, which the range
    // check below turns away together with an empty slot.
    const int slot = stages->curSelectPlaceNum - 1;
    const auto& uids = roster.GetDeckCharacterUids(stages->curBattleModeType);
    if (slot < 0 || slot >= static_cast<int>(uids.size()) || uids[slot].empty()) return;
    const ActionResult unplaced = UnplaceCharacter(deck, uids[slot]);
    if (unplaced.refused()) {
        if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst())
            popup->OpenText(unplaced.message, unplaced.positive);
    }
    // Anything but a completed unplace leaves the list and the slots as they were drawn.
    if (!unplaced.done()) return;
    // Both views show the placement: the list through its placed marks, the stage screen through
    // its slot.
    RefreshView();
    stages->RefreshPlaceCharacterSlot();
}

void LeftStageCharacterListPopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(characterList);
    // Taken by reference, so the remap reaches the stored buttons and not copies of them.
    for (LabeledButton& button : filterButtons)
        button.RemapReferences(remap);
}

}  // namespace ravenmark
