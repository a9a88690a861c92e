/*
 * Shows the battle modes as a grid of cards, locks those the player has not reached and leads into
 * the stage screen. Adventure progress decides what is open: RefreshBattleSelectList draws the
 * locks from CheckEnableBattleMode, and a press runs the same check again. The chosen mode is left
 * in curSelectBattleModeType, which the stage screen reads as it opens. The mode list and the
 * stage screen take turns: choosing a mode hides the list, and closing the stage screen brings it
 * back.
 */
#include "screens/stages/BattleSelectView.h"

#include "data/scenes/SceneSettings.h"
#include "data/scenes/StageSelectSettings.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "screens/stages/BattleStageSelectView.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void BattleSelectView::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    const auto settings = LoadSceneSettings<StageSelectSettings>(Engine::Current().resources());
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    ViewBuilder list = root.Child("BattleListRoot").Stretch();
    battleListRoot = list.object();
    constexpr float kWidth = 560, kHeight = 330, kGapX = 40, kGapY = 40;
    // The index doubles as the mode's value and as the index into modeButtons and
    // kUnlockAdventureStage, so the order of the cards must follow the enum.
    for (int i = 0; i < kModeCount; ++i) {
        // Three columns sit at x = -600, 0 and 600 and two rows at y = 185 and -185; i = 4 gives
        // row 1, column 1, so (0, -185).
        const int row = i / 3, column = i % 3;
        // A setting with fewer label keys than modes leaves the remaining titles empty instead of
        // reading past the end.
        const std::string key =
            i < static_cast<int>(settings.modeLabelKeys.size()) ? settings.modeLabelKeys[i] : "";
        Card card = BuildCard(list, "ButtonMode" + std::to_string(i + 1), (column - 1) * (kWidth + kGapX),
                              (0.5f - static_cast<float>(row)) * (kHeight + kGapY), kWidth, kHeight, key);
        card.title->fontSize = 56;
        card.body->fontSize = 34;
        card.object->AddComponent<Button>()->AddListener([this, i] { ButtonSelectBattleMode(i + 1); });
        ViewBuilder blind = ViewBuilder(card.object).Child("Blind").Stretch();
        // The blind is only a look and does not catch presses; a locked mode is refused in
        // ButtonSelectBattleMode.
        blind.AddImage(style::kPanelSprite, style::kBlindColor)->raycastTarget = false;
        // In the bottom corner: the title and the unlock text run across the card's top.
        blind.Child("LockMark")
            .Size(90, 90)
            .At(kWidth / 2 - 70, -kHeight / 2 + 70)
            .AddImage(style::kLockMark);
        modeButtons[i] = {card.object, card.body, blind.object()};
    }
}

// Coming back to the tab starts over at the mode list. The stage screen is closed only if it is
// open, and the refresh then clears the chosen mode.
void BattleSelectView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    OpenBattleListRoot();
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst(); stages && stages->IsActive())
        stages->Close();
    RefreshBattleSelectList();
}

// Values outside the table, such as a mode that is not one of the six, count as locked. For value
// 1 the threshold is 10: with 8 stages cleared the next one is 9 and the mode stays shut, with 9
// cleared it is 10 and the mode opens.
bool BattleSelectView::CheckEnableBattleMode(BattleModeType battleModeType) {
    const int mode = ToInt(battleModeType);
    if (mode < 0 || mode >= kModeCount) return false;
    const int next = UserBattleModeDatabase::Inst().GetBattleModeHighestStageNum(BattleModeType::Adventure);
    return next >= kUnlockAdventureStage[mode];
}

void BattleSelectView::RefreshBattleSelectList() {
    // The stage screen keeps its own copy of the mode from when it opened, so clearing this one
    // does not disturb it.
    curSelectBattleModeType = BattleModeType::None;
    const auto& stages = BattleStageDatabaseResourcesLoad::Inst();
    const auto& progress = UserBattleModeDatabase::Inst();
    for (int i = 0; i < kModeCount; ++i) {
        const auto mode = static_cast<BattleModeType>(i);
        const bool open = CheckEnableBattleMode(mode);
        modeButtons[i].blind->SetActive(!open);
        // The unlock rule counts cleared stages: the stage to play must reach the threshold.
        modeButtons[i].progressText->text =
            open ? FormatText(Localize("mode_progress"), progress.GetBattleModeClearedStageNum(mode),
                              stages.GetLastStageNumber(mode))
                 : FormatText(Localize("mode_unlock"), kUnlockAdventureStage[i] - 1);
    }
}

void BattleSelectView::ButtonSelectBattleMode(int battleModeType) {
    const auto mode = static_cast<BattleModeType>(battleModeType - 1);
    if (!CheckEnableBattleMode(mode)) return;
    // Must be set before the stage screen opens, since its Open reads the mode from here.
    curSelectBattleModeType = mode;
    CloseBattleListRoot();
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->Open();
}

// This and the following handlers pass their arguments on to the stage screen and do nothing if
// there is none.
void BattleSelectView::ButtonCloseStageSelectView() {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->Close();
}
void BattleSelectView::ButtonDeckSelect(int num) {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->ButtonDeckSelect(num);
}
void BattleSelectView::ButtonPlacedCharacterSelect(int num) {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst())
        stages->ButtonPlacedCharacterSelect(num);
}
void BattleSelectView::ButtonRelicDeckSelect(int num) {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->ButtonRelicDeckSelect(num);
}
void BattleSelectView::ButtonPlacedRelicSelect(int num) {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst()) stages->ButtonPlacedRelicSelect(num);
}
void BattleSelectView::ButtonStartBattleMode(bool autoOnly) {
    if (BattleStageSelectView* stages = BattleStageSelectView::Inst())
        stages->ButtonStartBattleMode(autoOnly);
}

void BattleSelectView::OpenBattleListRoot() {
    battleListRoot->SetActive(true);
}

void BattleSelectView::CloseBattleListRoot() {
    battleListRoot->SetActive(false);
}

void BattleSelectView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(battleListRoot);
    for (ModeButton& button : modeButtons) {
        remap.Apply(button.object);
        remap.Apply(button.progressText);
        remap.Apply(button.blind);
    }
}

}  // namespace ravenmark
