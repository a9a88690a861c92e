#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "ui/BaseViewStatic.h"

namespace ravenmark {

class BattleModeView;
class DropLootData;
class IconGrid;

// The screen at the end of every battle: the title, the turns used, the
// rewards collected in this battle and a rewarded video that grants them once
// more. It opens when the battle controller reports the end of a battle.
class BattleResultView final : public ComponentOf<BattleResultView, BaseViewStatic<BattleResultView>> {
  public:
    static constexpr const char* kVideoRewardIdx = "result_reward_x2";
    static constexpr int kIconsPerRow = 5;

    Text* nameText = nullptr;  // not used
    Text* resultText = nullptr;
    Text* turnText = nullptr;
    Text* bonusText = nullptr;
    ScrollRect* rewardsScrollView = nullptr;
    Text* videoRewardText = nullptr;
    bool videoRewarded = false;
    // The video's second grant has been given: the icons show every count doubled but experience.
    bool videoDoubled = false;
    // The grid of loot icons, one per stored reward in list order.
    IconGrid* rewardGrid = nullptr;
    int rewardRowCount = 0;

    // Where the buttons lead; set by the screens that own those places.
    std::function<void()> openHome;                     // the home screen and its back bar
    std::function<void(int modeButtonNum)> openStages;  // the mode's stage list, 1-based
    std::function<void(const std::string& rewardIdx)> watchVideoAds;
    std::function<void()> refreshAllMoneys;

    // Opens this view whenever `battle` ends a battle.
    void Attach(BattleModeView& battle);

    void OpenView(BattleModeView& battle);
    void CloseView();
    void RefreshView();
    void RefreshRewardScrollView();
    void ButtonHome();
    void ButtonBack();
    void ButtonVideoReward();
    // The rewarded video for kVideoRewardIdx has been watched.
    void OnVideoRewarding();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void LeaveBattle();
    std::shared_ptr<const DropLootData> ShownLoot(int entryNum) const;

    BattleModeView* battle_ = nullptr;
};

}  // namespace ravenmark
