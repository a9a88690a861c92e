/*
 * Builds and drives the screen shown when a battle ends. A handler registered on the battle calls
 * OpenView, which keeps a pointer to that battle, resets the video state and fills the texts and
 * the reward grid from the battle's own data. Two flags steer the video offer: videoRewarded
 * blocks a further grant, and videoDoubled changes the counts the icons show. The buttons lead out
 * through callbacks that other screens set, and a callback left unset is skipped.
 */
#include "screens/battle/BattleResultView.h"

#include <cmath>

#include "battle/BattleModeView.h"
#include "battle/BattleRewards.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "player/DropLootGrants.h"
#include "player/UserBattleModeDatabase.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

void BattleResultView::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    AddDimmedBackdrop(root);  // the battlefield stays visible, dimmed, behind the result
    root.Child("Panel").Size(1400, 900).AddImage(style::kPanelSprite, style::kPanelColor);
    resultText = root.Child("ResultText").Size(800, 140).At(0, 350).AddText("", 96);
    turnText = root.Child("TurnText").Size(800, 60).At(0, 260).AddText("", 40);
    bonusText = root.Child("BonusText").Size(900, 60).At(0, 190).AddText("", 40);
    // Two rows of icons show at once; more scroll.
    rewardGrid = IconGrid::Build(root, "RewardsScrollView", {0, -20}, {1200, 380}, kIconsPerRow, 160);
    rewardGrid->spacing = 30;
    rewardsScrollView = rewardGrid->scroll;
    // Cells can come back for another entry, so the icon is attached once and then only refilled.
    // The number k counts from 1, as ShownLoot expects.
    rewardGrid->refreshCell = [this](IconCell& cell, int k) {
        if (!battle_) return;
        DropLootInfoIcon* icon = cell.gameObject()->GetComponent<DropLootInfoIcon>();
        if (!icon) icon = DropLootInfoIcon::AttachTo(cell);
        icon->InitLootInfo(ShownLoot(k), false);
    };
    AddSecondaryButton(
        root.Child("ButtonHome").Size(300, 100).At(-420, -350), [this] { ButtonHome(); }, "HOME");
    AddPrimaryButton(
        root.Child("ButtonBack").Size(300, 100).At(-80, -350), [this] { ButtonBack(); }, "STAGE");
    // The caption is empty here because OpenView sets its text and colour for each battle.
    videoRewardText =
        AddSecondaryButton(
            root.Child("ButtonVideoReward").Size(480, 100).At(340, -350), [this] { ButtonVideoReward(); }, "")
            .label;
}

// Takes a 1-based number, so entry 1 reads index 0. It uses battle_ unchecked; the grid's callback
// tests it first.
std::shared_ptr<const DropLootData> BattleResultView::ShownLoot(int entryNum) const {
    const auto& loot = battle_->storedLootList[entryNum - 1];
    // The video granted every entry once more, experience excepted.
    if (!videoDoubled || loot->DropLootType() == DropLootType::Exp) return loot;
    // Doubling a copy leaves the battle's stored entry as it was: a stored count of 3 shows as 6
    // and stays 3 in the list.
    auto twice = loot->DeepCopy();
    twice->count *= 2;
    return twice;
}

// Each call adds another handler, so attach a given battle once.
void BattleResultView::Attach(BattleModeView& battle) {
    // Reached through the instance, so a result view that is gone is never called.
    battle.onBattleEnded.push_back([](BattleModeView& ended) {
        if (BattleResultView* view = BattleResultView::Inst()) view->OpenView(ended);
    });
}

void BattleResultView::OpenView(BattleModeView& battle) {
    // Set before the refreshes below, which read the battle through this pointer.
    battle_ = &battle;
    videoDoubled = false;
    // With videoRewarded set from the start, both the button and the reward callback return at
    // once; videoDoubled stays false, so the icons show the counts as stored.
    if (battle_rewards::OwnsRewardsX2()) {
        // Every reward was doubled already; there is nothing left to offer.
        videoRewarded = true;
        videoRewardText->text = "x2 Reward Completed";
        videoRewardText->color = kGrey;
    } else {
        videoRewarded = false;
        videoRewardText->text = "View Ads. All Rewards x2";
        videoRewardText->color = kYellow;
    }
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayBattleResultSound(0.8f);
    Open();
    RefreshRewardScrollView();
    RefreshView();
}

void BattleResultView::CloseView() {
    Close();
}

void BattleResultView::RefreshRewardScrollView() {
    const int count = battle_ ? static_cast<int>(battle_->storedLootList.size()) : 0;
    rewardGrid->SetCount(count);
    rewardRowCount = rewardGrid->rowCount();
}

void BattleResultView::RefreshView() {
    if (!battle_) return;
    turnText->text = "Used Turn : " + std::to_string(battle_->usedTurnAll);

    const ColorSystem* colors = ColorSystem::Inst();
    const Color win = colors ? colors->winTextColor : kYellow;
    const Color lose = colors ? colors->loseTextColor : kGrey;
    // Tested first, so this mode ends with "END" whoever is still standing.
    if (battle_->curBattleModeType == BattleModeType::Adventure) {
        resultText->text = "END";
        resultText->color = win;
    } else if (battle_->GetEnemyAliveCharacterCount() == 0) {
        // Only enemies are counted, so a battle that leaves nobody alive on either side is also a
        // win.
        resultText->text = "WIN";
        resultText->color = win;
    } else {
        // Fallen allies, or the turn limit reached with both sides standing:
        // the stage was not beaten either way.
        resultText->text = "LOSE";
        resultText->color = lose;
    }

    const bool autoOnly = UserBattleModeDatabase::Inst().autoBattleOnly;
    const bool x2 = battle_rewards::OwnsRewardsX2();
    if (autoOnly || x2) {
        // Each bonus doubles: either one alone reads x2, both together x4.
        bonusText->text =
            "REWARDS : <color=#80FF79>Base Bonus x" + std::to_string(autoOnly && x2 ? 4 : 2) + "</color>";
    } else {
        bonusText->text = "REWARDS";
    }
}

void BattleResultView::LeaveBattle() {
    CloseView();
    if (battle_) battle_->ClearBattleStage();
    if (openHome) openHome();
}

void BattleResultView::ButtonHome() {
    LeaveBattle();
}

void BattleResultView::ButtonBack() {
    // Read before LeaveBattle clears the stage, so the choice rests on the battle just shown.
    const BattleModeType mode = battle_ ? battle_->curBattleModeType : BattleModeType::Adventure;
    LeaveBattle();
    // Runs after openHome, so the stage list opens on top of the home screen's own opening. The
    // added 1 turns a mode value of 0 into button 1.
    if (openStages) openStages(ToInt(mode) + 1);
}

void BattleResultView::ButtonVideoReward() {
    if (videoRewarded) return;
    if (watchVideoAds) watchVideoAds(kVideoRewardIdx);
}

void BattleResultView::OnVideoRewarding() {
    if (videoRewarded || !battle_) return;
    // Set before granting, so a repeated callback for the same battle grants nothing more.
    videoRewarded = true;
    videoRewardText->text = "Reward Completed";
    videoRewardText->color = kGrey;
    // Experience entries grant nothing here, so experience is not doubled.
    for (const auto& loot : battle_->storedLootList)
        GrantDropLoot(*loot);
    DataBaseRoot::SaveUserDataAll();
    // Must precede the grid refresh, because ShownLoot reads it when the cells are refilled.
    videoDoubled = true;
    RefreshRewardScrollView();
    if (refreshAllMoneys) refreshAllMoneys();
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText("보상을 받았습니다.", true);
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayPositivePopupSound(0.7f);
}

// A new pointer to a widget of this view needs its own line here, or a remapped view would keep
// pointing at the old object.
void BattleResultView::RemapReferences(const ObjectRemap& remap) {
    BaseViewStatic::RemapReferences(remap);
    remap.Apply(nameText);
    remap.Apply(resultText);
    remap.Apply(turnText);
    remap.Apply(bonusText);
    remap.Apply(rewardsScrollView);
    remap.Apply(videoRewardText);
    remap.Apply(rewardGrid);
}

}  // namespace ravenmark
