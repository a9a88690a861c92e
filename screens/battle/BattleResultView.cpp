#include "screens/battle/BattleResultView.h"

#include <cmath>

#include "battle/BattleModeView.h"
#include "battle/BattleRewards.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SoundSystem.h"
#include "player/DropLootGrants.h"
#include "player/UserBattleModeDatabase.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// The icon of one reward: its currency or scroll name, else its kind and idx.
std::string RewardSprite(const DropLootData& loot) {
    switch (loot.DropLootType()) {
        case DropLootType::Money:
            return MoneyTypeName(static_cast<MoneyType>(loot.GetIdx()));
        case DropLootType::Scroll:
            return LootScrollTypeName(static_cast<LootScrollType>(loot.GetIdx()));
        case DropLootType::Exp:
            return "Exp";
        default:
            return std::string(loot.TypeName()) + "_" + std::to_string(loot.GetIdx());
    }
}

}  // namespace

void BattleResultView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();
    root.Child("Back").Stretch().AddImage("ResultBack", Color{0, 0, 0, 0.8f});
    resultText = root.Child("ResultText").Size(800, 140).At(0, 380).AddText("", 96);
    turnText = root.Child("TurnText").Size(800, 60).At(0, 280).AddText("", 40);
    bonusText = root.Child("BonusText").Size(900, 60).At(0, 200).AddText("", 40);
    ViewBuilder scroll = root.Child("RewardsScrollView").Size(1200, 360).At(0, -20);
    rewardsScrollView = scroll.object()->AddComponent<ScrollRect>();
    rewardsScrollView->content = scroll.Child("Content").Stretch().object();
    root.Child("ButtonHome").Size(300, 100).At(-360, -380).AddButton([this] { ButtonHome(); }, "HOME");
    root.Child("ButtonBack").Size(300, 100).At(0, -380).AddButton([this] { ButtonBack(); }, "STAGE");
    Button* video = root.Child("ButtonVideoReward").Size(420, 100).At(400, -380).AddButton([this] {
        ButtonVideoReward();
    });
    videoRewardText = ViewBuilder(video->gameObject()).Child("Text").Stretch().AddText("", 32);
}

void BattleResultView::Attach(BattleModeView& battle) {
    // Reached through the instance, so a result view that is gone is never called.
    battle.onBattleEnded.push_back([](BattleModeView& ended) {
        if (BattleResultView* view = BattleResultView::Inst()) view->OpenView(ended);
    });
}

void BattleResultView::OpenView(BattleModeView& battle) {
    battle_ = &battle;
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

GameObject* BattleResultView::MakeRewardIcon(int index) {
    ViewBuilder content(rewardsScrollView->content);
    const int row = index / kIconsPerRow, column = index % kIconsPerRow;
    ViewBuilder icon =
        content.Child("RewardIcon").Size(200, 200).At(-440.0f + 220.0f * column, 100.0f - 220.0f * row);
    icon.AddImage("");
    icon.Child("Count").Size(200, 50).At(0, -80).AddText("", 32);
    return icon.object();
}

void BattleResultView::RefreshRewardScrollView() {
    const auto& stored = battle_ ? battle_->storedLootList : std::vector<std::shared_ptr<DropLootData>>{};
    const int count = static_cast<int>(stored.size());
    rewardRowCount = (count + kIconsPerRow - 1) / kIconsPerRow;
    while (static_cast<int>(rewardIcons.size()) < count)
        rewardIcons.push_back(MakeRewardIcon(static_cast<int>(rewardIcons.size())));
    for (int i = 0; i < static_cast<int>(rewardIcons.size()); ++i) {
        GameObject* icon = rewardIcons[i];
        icon->SetActive(i < count);
        if (i >= count) continue;
        icon->GetComponent<Image>()->sprite = RewardSprite(*stored[i]);
        icon->Find("Count")->GetComponent<Text>()->text = "x" + std::to_string(stored[i]->count);
    }
}

void BattleResultView::RefreshView() {
    if (!battle_) return;
    turnText->text = "Used Turn : " + std::to_string(battle_->usedTurnAll);

    const ColorSystem* colors = ColorSystem::Inst();
    const Color win = colors ? colors->winTextColor : kYellow;
    const Color lose = colors ? colors->loseTextColor : kGrey;
    if (battle_->curBattleModeType == BattleModeType::Adventure) {
        resultText->text = "END";
        resultText->color = win;
    } else if (battle_->GetEnemyAliveCharacterCount() == 0) {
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
    const BattleModeType mode = battle_ ? battle_->curBattleModeType : BattleModeType::Adventure;
    LeaveBattle();
    if (openStages) openStages(ToInt(mode) + 1);
}

void BattleResultView::ButtonVideoReward() {
    if (videoRewarded) return;
    if (watchVideoAds) watchVideoAds(kVideoRewardIdx);
}

void BattleResultView::OnVideoRewarding() {
    if (videoRewarded || !battle_) return;
    videoRewarded = true;
    videoRewardText->text = "Reward Completed";
    videoRewardText->color = kGrey;
    // Experience entries grant nothing here, so experience is not doubled.
    for (const auto& loot : battle_->storedLootList)
        GrantDropLoot(*loot);
    DataBaseRoot::SaveUserDataAll();
    if (refreshAllMoneys) refreshAllMoneys();
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText("보상을 받았습니다.", true);
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayPositivePopupSound(0.7f);
}

void BattleResultView::RemapReferences(const ObjectRemap& remap) {
    BaseViewStatic::RemapReferences(remap);
    remap.Apply(nameText);
    remap.Apply(resultText);
    remap.Apply(turnText);
    remap.Apply(bonusText);
    remap.Apply(rewardsScrollView);
    remap.Apply(videoRewardText);
    for (GameObject*& icon : rewardIcons)
        remap.Apply(icon);
}

}  // namespace ravenmark
