/*
 * Checks how battle rewards are granted, multiplied, merged, sorted and shown on the result
 * screen. AddDropLootData pays the player's account and also collects the drops in the battle's
 * storedLootList; the result view draws its icons from that list when the stage ends or the view
 * is opened. The tests therefore look at both sides, the account through the user databases and
 * the list through StoredCount. Those databases are shared instances, so the fixture resets them
 * before each test.
 */
#include <gtest/gtest.h>

#include "battle/BattleRewards.h"
#include "data/stages/StageData.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "screens/battle/BattleResultView.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "tests/battle/BattleTestField.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;

// The default chance of 100 makes a drop certain, which keeps the expected counts exact; a test
// passes 0 for a drop that must not come.
DropLootRef Scroll(LootScrollType kind, int count, float chance = 100.0f) {
    auto loot = std::make_shared<ScrollDropLootData>();
    loot->detailLootType = kind;
    loot->count = count;
    loot->dropPercentage = chance;
    return loot;
}
DropLootRef Money(MoneyType kind, int count) {
    auto loot = std::make_shared<MoneyDropLootData>();
    loot->detailLootType = kind;
    loot->count = count;
    return loot;
}

// A boss stage with one ally and one foe, both alive. Its regular drop is two rare scrolls and its
// first clear adds one legend scroll, so the two sources can be told apart by kind.
struct RewardsTest : ::testing::Test {
    BattleTestField f;
    StageData stage;
    BattleResultView* view = nullptr;
    bool videoAsked = false;

    void SetUp() override {
        // Balances, purchases and cleared stages would otherwise carry over from one test to the
        // next and upset the exact totals below.
        DataBaseRoot::Reset();
        UserInfoDatabase::ResetInstance();
        UserCharacterDatabase::ResetInstance();
        UserInventoryDatabase::ResetInstance();
        UserBattleModeDatabase::ResetInstance();
        ValueDatabaseStaticJson::Inst().Load();
        stage.stageNum = 1;
        // BaseCoins looks the coin reward up by this level, so the expected amount follows the
        // loaded table instead of a fixed number.
        stage.level = 3;
        stage.dropLootDatas = {Scroll(LootScrollType::RareCharacterScroll, 2)};
        stage.firstClearDropLootDatas = {Scroll(LootScrollType::LegendCharacterScroll, 1)};
        f.battle->curBattleModeType = BattleModeType::Boss;
        f.battle->curStageData = &stage;
        f.Add(true, 0);
        f.Add(false, 0);
        view = f.engine.scene().CreateObject("BattleResultView")->AddComponent<BattleResultView>();
        view->Attach(*f.battle);
        // Stands in for the advertisement: it records the request and grants nothing. A test that
        // wants the reward calls OnVideoRewarding itself.
        view->watchVideoAds = [this](const std::string&) { videoAsked = true; };
    }
    int64_t Scrolls(LootScrollType kind) const { return UserInfoDatabase::Inst().GetScrollPoint(kind); }
    // Returns the count of the first entry that matches, which is the full amount because equal
    // drops are merged. Zero means there is no such entry.
    int StoredCount(DropLootType type, int idx) const {
        for (const auto& loot : f.battle->storedLootList)
            if (loot->DropLootType() == type && loot->GetIdx() == idx) return loot->count;
        return 0;
    }
    int BaseCoins() const {
        return ValueDatabaseStaticJson::Inst().GetStageCoin(BattleModeType::Boss, stage.level);
    }
};

TEST_F(RewardsTest, FirstClearDropsComeOnceAndReplaysDoNotRepeatThem) {
    f.battle->AddDropLootData();
    EXPECT_EQ(Scrolls(LootScrollType::LegendCharacterScroll), 1);
    // Records stage 1 as cleared. From here on the same stage counts as a replay, so the second
    // call must leave the legend scroll at 1.
    UserBattleModeDatabase::Inst().AddHighestStageNum(BattleModeType::Boss, 1);
    f.battle->AddDropLootData();
    EXPECT_EQ(Scrolls(LootScrollType::LegendCharacterScroll), 1);
    // The regular drop of two scrolls comes on both calls, 2 + 2.
    EXPECT_EQ(Scrolls(LootScrollType::RareCharacterScroll), 4);
}

TEST_F(RewardsTest, AutomaticOnlyDoublesTheBaseRewardsAndTheShopItemDoublesEverything) {
    struct Case {
        bool autoOnly, x2;
        int baseMultiple, dropMultiple;
        const char* bonus;
    };
    // The two bonuses multiply on the base coins, 2 x 2 = 4, while the scrolls follow the shop
    // item alone and stop at 2. The title names the multiple of the base rewards, so it reads x4
    // in the last case.
    for (const Case& c : {Case{false, false, 1, 1, "REWARDS"},
                          Case{true, false, 2, 1, "REWARDS : <color=#80FF79>Base Bonus x2</color>"},
                          Case{false, true, 2, 2, "REWARDS : <color=#80FF79>Base Bonus x2</color>"},
                          Case{true, true, 4, 2, "REWARDS : <color=#80FF79>Base Bonus x4</color>"}}) {
        // Drops merge into entries already stored, so without clearing the list each case would
        // add to the one before. The purchases are emptied for the same reason.
        f.battle->storedLootList.clear();
        UserBattleModeDatabase::Inst().autoBattleOnly = c.autoOnly;
        UserInfoDatabase::Inst().purchasedShopItem.clear();
        if (c.x2) UserInfoDatabase::Inst().AddPurchasedShopItem(battle_rewards::kRewardsX2);
        f.battle->AddDropLootData();
        EXPECT_EQ(StoredCount(DropLootType::Money, ToInt(MoneyType::Coin)), BaseCoins() * c.baseMultiple)
            << c.bonus;
        EXPECT_EQ(StoredCount(DropLootType::Scroll, ToInt(LootScrollType::RareCharacterScroll)),
                  2 * c.dropMultiple);
        view->OpenView(*f.battle);
        EXPECT_EQ(view->bonusText->text, c.bonus);
    }
}

TEST_F(RewardsTest, DropsOfOneKindAndIndexMergeIntoOneEntry) {
    // The two rare entries join into 2 + 3 = 5. The nine normal scrolls have a chance of 0, so
    // that kind stays at 1 instead of reaching 10.
    battle_rewards::RewardingDropLootData(
        *f.battle,
        {Scroll(LootScrollType::RareCharacterScroll, 2), Scroll(LootScrollType::RareCharacterScroll, 3),
         Scroll(LootScrollType::NormalCharacterScroll, 1),
         Scroll(LootScrollType::NormalCharacterScroll, 9, 0.0f)},
        1);
    ASSERT_EQ(f.battle->storedLootList.size(), 2u);
    EXPECT_EQ(StoredCount(DropLootType::Scroll, ToInt(LootScrollType::RareCharacterScroll)), 5);
    EXPECT_EQ(StoredCount(DropLootType::Scroll, ToInt(LootScrollType::NormalCharacterScroll)), 1);
    // The account receives the same total as the merged entry.
    EXPECT_EQ(Scrolls(LootScrollType::RareCharacterScroll), 5);
}

TEST_F(RewardsTest, TheResultListShowsCoinsThenExperienceThenTheRestByKindAndIndex) {
    auto exp = std::make_shared<ExpDropLootData>();
    auto item = [](int idx) {
        auto loot = std::make_shared<ItemDropLootData>();
        loot->idx = idx;
        return loot;
    };
    // The coins are put last and the items in rising order, so the list cannot pass unless it is
    // really sorted.
    std::vector<DropLootRef> list = {Scroll(LootScrollType::RareCharacterScroll, 1),
                                     item(3),
                                     Money(MoneyType::TransStone, 1),
                                     exp,
                                     item(7),
                                     Money(MoneyType::Coin, 1)};
    battle_rewards::SortStoredLoot(list);
    std::vector<std::pair<DropLootType, int>> order;
    for (const auto& loot : list)
        order.emplace_back(loot->DropLootType(), loot->GetIdx());
    // Money appears twice: coins lead the list, but the other currency comes after experience with
    // the rest. Within one kind the higher index goes first, so item 7 stands before item 3.
    EXPECT_EQ(order, (std::vector<std::pair<DropLootType, int>>{{DropLootType::Money, 0},
                                                                {DropLootType::Exp, 0},
                                                                {DropLootType::Money, 4},
                                                                {DropLootType::Scroll, 1},
                                                                {DropLootType::Item, 7},
                                                                {DropLootType::Item, 3}}));
}

TEST_F(RewardsTest, ALostBattleOutsideTheAdventureIsALossWithNothingToShow) {
    for (BaseCharacter* ally : f.battle->playerList)
        ally->isDie = true;
    // Nothing was collected before the end, so the reward list has no row to draw.
    f.battle->EndBattleStage();
    ASSERT_TRUE(view->IsActive());
    EXPECT_EQ(view->resultText->text, "LOSE");
    EXPECT_EQ(view->rewardRowCount, 0);
    // The turn limit with both sides standing is no win either.
    for (BaseCharacter* ally : f.battle->playerList)
        ally->isDie = false;
    // The ally is alive again and the foe was never beaten. Refreshing works the result out anew,
    // and it must not turn into a win merely because an ally stands.
    view->RefreshView();
    EXPECT_EQ(view->resultText->text, "LOSE");
}

TEST_F(RewardsTest, ALostAdventureRunEndsWithTheRewardsOfTheStagesWon) {
    f.battle->curBattleModeType = BattleModeType::Adventure;
    // Plays the part of a stage won earlier in the run, whose rewards must survive the defeat that
    // follows.
    f.battle->AddDropLootData();
    for (BaseCharacter* ally : f.battle->playerList)
        ally->isDie = true;
    f.battle->EndBattleStage();
    EXPECT_EQ(view->resultText->text, "END");
    ASSERT_GE(view->rewardGrid->count(), 4);
    EXPECT_EQ(view->rewardRowCount, 1);
    // Drawn as loot icons, coins first.
    const DropLootInfoIcon* first = view->rewardGrid->Cell(1)->gameObject()->GetComponent<DropLootInfoIcon>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dropLootData->DropLootType(), DropLootType::Money);
    EXPECT_TRUE(view->rewardGrid->Cell(4)->gameObject()->activeSelf());
}

TEST_F(RewardsTest, TheVideoGrantsTheCollectedRewardsOnceMoreButNotAfterTheShopItem) {
    f.battle->AddDropLootData();
    f.battle->EndBattleStage();
    // The account started empty, so this balance is exactly what the battle paid. One more grant
    // makes it coins * 2.
    const int64_t coins = UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin);
    view->ButtonVideoReward();
    EXPECT_TRUE(videoAsked);
    view->OnVideoRewarding();
    // The repeated call must change nothing; a second grant would bring the balance to coins * 3.
    view->OnVideoRewarding();
    EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), coins * 2);
    EXPECT_EQ(view->videoRewardText->text, "Reward Completed");
    // The icons show what was granted in all: every count twice, once, experience as it was.
    const auto& stored = f.battle->storedLootList;
    ASSERT_GE(stored.size(), 3u);
    for (size_t k = 1; k <= stored.size(); ++k) {
        const DropLootData& loot = *stored[k - 1];
        // The stored counts stay as collected and the doubling appears in the icon text: an entry
        // of 2 scrolls reads x4. Experience is not granted again, so its count is shown unchanged.
        const int shown = loot.DropLootType() == DropLootType::Exp ? loot.count : 2 * loot.count;
        EXPECT_EQ(view->rewardGrid->Cell(static_cast<int>(k))->bottomText->text, "x" + std::to_string(shown))
            << loot.TypeName();
    }

    // Cleared because the first press set it; otherwise the last check could not tell whether the
    // button asked again.
    videoAsked = false;
    UserInfoDatabase::Inst().AddPurchasedShopItem(battle_rewards::kRewardsX2);
    // Opening the view with the shop item owned marks the video reward as already taken, so the
    // button no longer requests a video.
    view->OpenView(*f.battle);
    EXPECT_TRUE(view->videoRewarded);
    EXPECT_EQ(view->videoRewardText->text, "x2 Reward Completed");
    view->ButtonVideoReward();
    EXPECT_FALSE(videoAsked);
}

}  // namespace
}  // namespace ravenmark
