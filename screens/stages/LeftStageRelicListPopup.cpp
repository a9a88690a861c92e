/*
 * Lists the player's relics in the stage list's place and hands a clicked relic's idx to the stage
 * screen for placing. The grid draws from sortCombineDatas, a sorted copy that RefreshView takes
 * from the shared combine list. The relic slot and battle mode being edited are read from
 * BattleStageSelectView, which is told to reset when the pop-up closes.
 */
#include "screens/stages/LeftStageRelicListPopup.h"

#include "data/scenes/SceneSettings.h"
#include "data/scenes/StageSelectSettings.h"
#include "foundation/presentation/ColorSystem.h"
#include "platform/Engine.h"
#include "player/RelicCombineList.h"
#include "player/UserBattleModeDatabase.h"
#include "screens/stages/BattleStageSelectView.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void LeftStageRelicListPopup::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    const auto settings = LoadSceneSettings<StageSelectSettings>(Engine::Current().resources());
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Size(900, 860).At(-470, -40);
    root.AddImage(style::kPanelSprite, style::kCardColor);
    relicList = IconGrid::Build(root, "RelicList", {0, 40}, {880, 740}, settings.relicEntriesPerRow, 150);
    relicList->refreshCell = [this](IconCell& cell, int k) {
        const RelicCombineData& entry = sortCombineDatas[k - 1];
        // Clear comes before the picture, text and mark are set. The background falls back to
        // white without a ColorSystem.
        cell.Clear(ColorSystem::Inst() ? ColorSystem::Inst()->relicColor : Color::White());
        cell.SetPicture(entry.gameData->iconSprite, IconCell::Layout::Item);
        cell.bottomText->text = "+" + std::to_string(entry.userData->count);
        cell.placedMark->SetActive(UserInventoryDatabase::Inst().IsPlacedRelic(entry.userData->idx));
    };
    relicList->onCellClick = [this](int k) {
        // Copied out first, so the call does not depend on the list entry if placing rebuilds the
        // list.
        const int idx = sortCombineDatas[k - 1].userData->idx;
        if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->OnPlacementRelic(idx);
    };
    AddSecondaryButton(
        root.Child("ButtonUnplace").Size(300, 70).At(0, -382), [this] { ButtonUnplace(); }, "ui_unplace");
}

void LeftStageRelicListPopup::Open() {
    BaseViewEscapeStatic::Open();
    RefreshView();
}

void LeftStageRelicListPopup::Close() {
    BaseViewEscapeStatic::Close();
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->ResetPlacedRelicList();
}

void LeftStageRelicListPopup::RefreshView() {
    RelicCombineList& list = RelicCombineList::Shared();
    // Refresh, copy, then count: the cells look up entry k - 1 in the copy, so it must be filled
    // before the count is set.
    list.RefreshCombineData();
    sortCombineDatas = list.Sorted();
    relicList->SetCount(static_cast<int>(sortCombineDatas.size()));
}

void LeftStageRelicListPopup::ButtonUnplace() {
    BattleStageSelectView* stages = BattleStageSelectView::Inst();
    // 0 means that no relic slot is being edited. Past this check the 1-based number becomes a
    // 0-based slot, so 1 is passed as 0.
    if (!stages || stages->curSelectRelicPlaceNum < 1) return;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    inventory.UnplacementRelic(
        UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(stages->curBattleModeType),
        stages->curSelectRelicPlaceNum - 1);
    // The inventory is saved here, before the list and the stage screen's slots are redrawn.
    inventory.Save();
    RefreshView();
    stages->RefreshPlaceRelicSlot();
}

void LeftStageRelicListPopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(relicList);
}

}  // namespace ravenmark
