// Shop products, the free video rewards and the rewarded-video flow, on small tables.
#include <gtest/gtest.h>

#include <tuple>

#include "battle/BattleRewards.h"
#include "platform/headless/ScriptedPurchases.h"
#include "platform/headless/ScriptedRewardedAds.h"
#include "platform/localservices/SimulatedRewardedAds.h"
#include "player/FreeVideoRewards.h"
#include "player/GrantNotice.h"
#include "player/RewardedVideoFlow.h"
#include "player/ShopProducts.h"
#include "tests/player/RosterFixture.h"

namespace ravenmark {
namespace {

using M = MoneyType;
using S = LootScrollType;

// The value table and the player databases are process-wide singletons, so the tests share state
// through them and not through members. The accessors below ask for the instance at every call,
// and no reference is held across ForgetPlayerDatabases.
struct ShopTest : RosterFixture {
    ScriptedRandom random{3};

    void SetUp() override {
        // The base set-up runs first, so the rows written below are the ones the tests see.
        RosterFixture::SetUp();
        // Row k gives 10 x k coins, for the levels 1 to 20.
        auto& rows = ValueDatabaseStaticJson::Inst().valueDatas;
        // The table outlives a single test. Without the clear, rows already in it would stay
        // beside the new ones, and a level could occur twice.
        rows.clear();
        for (int k = 1; k <= 20; ++k)
            rows.push_back({.level = k, .maxExp = 100, .adventureCoin = 10 * k});
    }

    UserInfoDatabase& info() { return UserInfoDatabase::Inst(); }
    // Sets the number of stages cleared; it does not reset anything. The value goes into memory
    // without a Save here, so the row test calls this after ForgetPlayerDatabases in each case.
    void ClearAdventure(int stages) {
        UserBattleModeDatabase::Inst().highestStageNums[BattleModeType::Adventure] = stages;
    }
    int64_t coins() { return info().GetMoneyPoint(M::Coin); }
};

// What one product must grant. A money or scroll type left out of its list is expected to stay at
// 0.
struct ProductCase {
    const char* id;
    std::vector<std::pair<M, int64_t>> money;
    std::vector<std::pair<S, int64_t>> scrolls;
};

TEST_F(ShopTest, EveryCurrencyProductGrantsExactlyItsContents) {
    const std::vector<ProductCase> cases = {
        {"rewards_x2", {{M::Coin, 2'000'000}}, {}},
        {"starter_pack",
         {{M::LegendCharacterStone, 2'000}, {M::LegendEquipmentStone, 2'000}, {M::RelicsStone, 2'000}},
         {}},
        {"beginner_pack", {{M::TransStone, 20}, {M::Coin, 10'000'000}}, {}},
        {"coin_pack_1", {{M::Coin, 1'000'000}}, {}},
        {"coin_pack_2", {{M::Coin, 15'000'000}}, {}},
        {"coin_pack_3", {{M::Coin, 50'000'000}}, {}},
        {"character_stone_1", {{M::LegendCharacterStone, 2'500}}, {{S::LegendCharacterScroll, 10}}},
        {"equipment_stone_1", {{M::LegendEquipmentStone, 2'500}}, {{S::LegendEquipmentScroll, 10}}},
        {"relic_stone_1", {{M::RelicsStone, 2'500}}, {{S::RelicsScroll, 10}}},
        {"trans_stone_1", {{M::TransStone, 25}}, {{S::LegendCharacterScroll, 10}}},
    };
    // Every product is checked against all of these types, so a grant too many shows as well:
    // coin_pack_1 must leave TransStone at 0. A type used in the table above has to be listed
    // here, or its amount goes unchecked.
    const M allMoney[] = {M::Coin, M::LegendCharacterStone, M::LegendEquipmentStone, M::RelicsStone,
                          M::TransStone};
    const S allScrolls[] = {S::LegendCharacterScroll, S::LegendEquipmentScroll, S::RelicsScroll};
    for (const ProductCase& product : cases) {
        SCOPED_TRACE(product.id);
        // The balances below are compared as absolute amounts, so each product has to start from
        // zero. This holds only while GrantShopProduct itself does not save: a stored rewards_x2
        // would leave 2,000,000 coins where starter_pack expects none.
        ForgetPlayerDatabases();
        const size_t roster = UserCharacterDatabase::Inst().characters.size();
        ASSERT_TRUE(GrantShopProduct(product.id));
        for (M type : allMoney) {
            int64_t expected = 0;
            for (auto [t, amount] : product.money)
                if (t == type) expected = amount;
            EXPECT_EQ(info().GetMoneyPoint(type), expected) << ToInt(type);
        }
        for (S type : allScrolls) {
            int64_t expected = 0;
            for (auto [t, count] : product.scrolls)
                if (t == type) expected = count;
            EXPECT_EQ(info().GetScrollPoint(type), expected) << ToInt(type);
        }
        // Currency products must not add a character, so the size is compared with the one read
        // after the reset and before the grant.
        EXPECT_EQ(UserCharacterDatabase::Inst().characters.size(), roster);
    }
}

TEST_F(ShopTest, AnElementPackAddsEverySssCharacterOfItsElementInTableOrderAndTenTransStones) {
    auto& characters = CharacterDatabaseStaticJson::Inst().characters;
    // Each added row tests one condition: 7 has the grade but the wrong element, 9 the element but
    // a lower grade, and 8 meets both. Character 8 is appended behind the fixture's rows, so it
    // must be told after 5 and 6.
    for (auto [idx, element, grade] :
         {std::tuple{7, ElementType::WATER, GradeType::SSS}, std::tuple{8, ElementType::FIRE, GradeType::SSS},
          std::tuple{9, ElementType::FIRE, GradeType::SS}}) {
        GameData data;
        data.idx = idx;
        data.elementType = element;
        data.gradeType = grade;
        characters.push_back(data);
    }
    auto& roster = UserCharacterDatabase::Inst().characters;
    const size_t before = roster.size();
    std::vector<int> told;
    // The lambda holds a reference to the local list told, so the subscription must end before the
    // test does. It records the order of the grants, which the roster size alone would not show.
    CharacterGrantNotice::Subscribe(
        "test", [&](UserCharacterDatabase::UserCharacterData& c) { told.push_back(c.idx); });

    ASSERT_TRUE(GrantShopProduct("fire_pack"));
    CharacterGrantNotice::Unsubscribe("test");

    // 5, 6 and 8 are the SSS fire characters; 7 is water, 9 only SS.
    EXPECT_EQ(told, (std::vector<int>{5, 6, 8}));
    ASSERT_EQ(roster.size(), before + 3);
    EXPECT_EQ(info().GetMoneyPoint(M::TransStone), 10);
}

TEST_F(ShopTest, ABoughtProductIsRecordedAndSaved) {
    // Completes the purchase directly, with no store in between. The amounts are read twice, first
    // from memory and then, after the reset, from storage.
    ASSERT_TRUE(CompleteShopPurchase("coin_pack_1").done());
    EXPECT_EQ(coins(), 1'000'000);
    EXPECT_TRUE(info().IsPurchasedShopItem("coin_pack_1"));
    EXPECT_FALSE(info().IsPurchasedShopItem("Coin_Pack_1"));  // ids compare exactly

    ForgetPlayerDatabases();  // what was saved is what a restart reads
    EXPECT_EQ(coins(), 1'000'000);
    EXPECT_TRUE(info().IsPurchasedShopItem("coin_pack_1"));
}

TEST_F(ShopTest, AnIdTheShopDoesNotSellIsRefusedBeforeTheStoreIsAskedAndChangesNothing) {
    ScriptedPurchases store;
    int answers = 0;
    // A copy of the storage before any attempt. Comparing it at the end shows that the refusals
    // wrote nothing, which the coin balance in memory cannot show.
    const auto saved = Stored();
    // "Coin_Pack_1": ids compare exactly, so a near miss is no product either.
    for (const char* id : {"gold_bar", "Coin_Pack_1", ""}) {
        SCOPED_TRACE(id);
        // Without the clear, a message logged for an earlier id would still be in the log when the
        // next one is checked.
        engine.log().Clear();
        // A refusal comes back as the return value. The callback belongs to the store's answer, so
        // the counter has to stay at 0 for all three ids.
        const ActionResult bought = BuyShopProduct(store, id, [&](PurchaseOutcome) { ++answers; });
        ASSERT_TRUE(bought.refused());
        EXPECT_EQ(bought.message, "판매하지 않는 상품입니다.");
        EXPECT_TRUE(engine.log().Contains("shop entry sells no product: '" + std::string(id) + "'"));
        // A store that approves it anyway (a restored old purchase) is refused the same way.
        EXPECT_TRUE(CompleteShopPurchase(id).refused());
        EXPECT_FALSE(info().IsPurchasedShopItem(id));
    }
    EXPECT_TRUE(store.requested.empty());
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(Stored(), saved);
}

TEST_F(ShopTest, RewardsX2IsDoubledForLaterBattlesOnceBought) {
    EXPECT_FALSE(battle_rewards::OwnsRewardsX2());
    CompleteShopPurchase("rewards_x2");
    // The product's own coins arrive once, as 2,000,000, and are not doubled by the ownership it
    // brings.
    EXPECT_EQ(coins(), 2'000'000);
    // Dropping the databases from memory makes the next check depend on the stored purchase
    // record.
    ForgetPlayerDatabases();
    EXPECT_TRUE(battle_rewards::OwnsRewardsX2());
}

TEST_F(ShopTest, OnlyAnApprovedPurchaseGrantsAndRecords) {
    ScriptedPurchases store;
    std::vector<PurchaseOutcome> answers;
    auto record = [&](PurchaseOutcome outcome) { answers.push_back(outcome); };

    BuyShopProduct(store, "coin_pack_2", record);
    EXPECT_EQ(coins(), 0);  // nothing before the store answers
    // The scripted store keeps the request open until Answer is called, so a grant can only happen
    // inside that call. The cancelled and failed attempts must leave the way free for the next
    // purchase of the same product.
    store.Answer(PurchaseOutcome::Cancelled);
    BuyShopProduct(store, "coin_pack_2", record);
    store.Answer(PurchaseOutcome::Failed);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(info().IsPurchasedShopItem("coin_pack_2"));

    BuyShopProduct(store, "coin_pack_2", record);
    store.Answer(PurchaseOutcome::Approved);
    EXPECT_EQ(coins(), 15'000'000);
    EXPECT_TRUE(info().IsPurchasedShopItem("coin_pack_2"));
    // The callback hears each outcome once and in order, including the two that grant nothing.
    EXPECT_EQ(answers,
              (std::vector{PurchaseOutcome::Cancelled, PurchaseOutcome::Failed, PurchaseOutcome::Approved}));
}

TEST_F(ShopTest, TheFreeCoinsComeFromTheRowOfTheHighestClearedAdventureStage) {
    struct Case {
        int cleared;
        int row;
    };
    // Nothing cleared reads row 1; past the table's last row (20) the highest row below it.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{12, 12}, Case{20, 20}, Case{35, 20}}) {
        SCOPED_TRACE(c.cleared);
        ForgetPlayerDatabases();
        ClearAdventure(c.cleared);
        // An assertion that stops the test, because the next lines read through the pointer.
        ASSERT_NE(FreeCoinRewardRow(), nullptr);
        EXPECT_EQ(FreeCoinRewardRow()->level, c.row);
        // The range is 15 to 25 times the row's coins. For 12 cleared stages the row gives 120, so
        // the range is 1,800 to 3,000.
        EXPECT_EQ(FreeCoinRewardRange().low, 15 * 10 * c.row);
        EXPECT_EQ(FreeCoinRewardRange().high, 25 * 10 * c.row);
        const int64_t before = coins();  // the earlier cases' grants were saved
        // Two draws for the two grants below, the lowest and the highest multiplier of the range.
        random.PushInt(15).PushInt(25);
        GrantFreeVideoReward(kCoinFreeReward, random);
        EXPECT_EQ(coins() - before, 15 * 10 * c.row);
        GrantFreeVideoReward(kCoinFreeReward, random);
        // Both grants together, 15 + 25 = 40 times the row. With row 12 that is 1,800 and then
        // 3,000 more, 4,800 in all.
        EXPECT_EQ(coins() - before, 40 * 10 * c.row);
    }
}

TEST_F(ShopTest, TheFreeCoinsOfAGappedOrEmptyTableNeverReadAMissingRow) {
    auto& rows = ValueDatabaseStaticJson::Inst().valueDatas;
    // The rows are out of order on purpose of the check: stage 7 has no row, and the highest level
    // not above it is 5. A search that kept the last fitting row would end on level 1, and one
    // that took the last row would end on 9.
    rows = {{.level = 5, .adventureCoin = 50},
            {.level = 1, .adventureCoin = 10},
            {.level = 9, .adventureCoin = 90}};
    ClearAdventure(7);
    EXPECT_EQ(FreeCoinRewardRow()->level, 5);

    rows.clear();
    EXPECT_EQ(FreeCoinRewardRow(), nullptr);
    // A multiplier is scripted, but there is no row to multiply, so the amount must be 0.
    random.PushInt(20);
    EXPECT_EQ(GrantFreeVideoReward(kCoinFreeReward, random).amount, 0);
}

TEST_F(ShopTest, StonesAndScrollsArePickedOneInThreeWithTheirCounts) {
    // The first draw picks the type and the second gives the count, so the order of the pushes
    // matters. Here 2 picks the relic stone and 50 is the amount.
    random.PushInt(2).PushInt(50);
    FreeVideoReward stone = GrantFreeVideoReward(kStoneFreeReward, random);
    EXPECT_EQ(stone.kind, FreeVideoReward::Kind::Money);
    EXPECT_EQ(stone.moneyType, M::RelicsStone);
    EXPECT_EQ(info().GetMoneyPoint(M::RelicsStone), 50);

    // The scrolls use the same two draws: 1 picks the equipment scroll and 2 is the count.
    random.PushInt(1).PushInt(2);
    FreeVideoReward scroll = GrantFreeVideoReward(kScrollFreeReward, random);
    EXPECT_EQ(scroll.kind, FreeVideoReward::Kind::Scroll);
    EXPECT_EQ(scroll.scrollType, S::LegendEquipmentScroll);
    EXPECT_EQ(info().GetScrollPoint(S::LegendEquipmentScroll), 2);

    // No draws are pushed for this id, which belongs to none of the free rewards; the result must
    // be of kind None.
    EXPECT_EQ(GrantFreeVideoReward("diamond_free_1", random).kind, FreeVideoReward::Kind::None);
}

// The flow is built on ads and random, so both must exist before it and outlive it. The order of
// declaration sees to that: random belongs to the base, and ads stands before flow.
struct VideoFlowTest : ShopTest {
    ScriptedRewardedAds ads;
    RewardedVideoFlow flow{ads, {"app-1", "unit-1", {"device-a", "device-b"}}, random};
    std::vector<FreeVideoReward> granted;
    int doubled = 0;

    void SetUp() override {
        ShopTest::SetUp();
        // The callbacks are set before Start, so they are in place before the first video can
        // raise an event.
        flow.onFreeRewardGranted = [this](const FreeVideoReward& r) { granted.push_back(r); };
        flow.onResultRewardX2 = [this] { ++doubled; };
        flow.Start();
    }
};

TEST_F(VideoFlowTest, StartInitializesTheAccountAndLoadsAVideoForTheAdUnit) {
    EXPECT_EQ(ads.initializedAppIds, (std::vector<std::string>{"app-1"}));
    ASSERT_EQ(ads.ads.size(), 1u);
    EXPECT_EQ(ads.Latest().adUnitId, "unit-1");
    ASSERT_EQ(ads.Latest().requests.size(), 1u);
    EXPECT_EQ(ads.Latest().requests[0].testDeviceIds, (std::vector<std::string>{"device-a", "device-b"}));
    // The keyword is not among the settings given to the flow above; the flow adds it to the
    // request itself.
    EXPECT_EQ(ads.Latest().requests[0].keywords, (std::vector<std::string>{"game"}));
}

TEST_F(VideoFlowTest, EachOfTheSixEventsDoesItsOneThing) {
    struct Case {
        const char* event;
        bool raisedWhileShowing;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*raise)(ScriptedRewardedAd&);
        bool showingAfter;
        int64_t granted;
        size_t videosAfter;  // a closed video makes the next one
    };
    const Case cases[] = {
        {"loaded", false, [](ScriptedRewardedAd& ad) { ad.Loaded(); }, false, 0, 1},
        {"failed to load", false, [](ScriptedRewardedAd& ad) { ad.FailToLoad(); }, false, 0, 1},
        {"opening", true, [](ScriptedRewardedAd& ad) { ad.Opening(); }, true, 0, 1},
        {"failed to show", true, [](ScriptedRewardedAd& ad) { ad.FailToShow(); }, false, 0, 1},
        {"earned", true, [](ScriptedRewardedAd& ad) { ad.Earn(); }, false, 200, 1},
        {"closed", true, [](ScriptedRewardedAd& ad) { ad.Close(); }, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Each event gets its own ads and flow, so the state left by one cannot hide the effect of
        // the next. Only random and the player databases are shared between the passes.
        ScriptedRewardedAds fresh;
        RewardedVideoFlow one{fresh, {"app-1", "unit-1", {}}, random};
        one.Start();
        // A video must be loaded before the press, since a press without one only starts a new
        // load and shows nothing.
        if (c.raisedWhileShowing) {
            fresh.Latest().Loaded();
            one.WatchVideoAds(kCoinFreeReward);
            ASSERT_TRUE(one.curAdShowing);
        }
        // Pushed in every pass, although only the earned case grants. All pushed values are 20, so
        // whichever is drawn gives 20 x 10 = 200 coins from row 1.
        random.PushInt(20);
        const int64_t before = coins();
        // The video that Start made. Latest() would no longer name it once the closed event has
        // made a second one.
        c.raise(*fresh.ads.front());
        EXPECT_EQ(one.curAdShowing, c.showingAfter);
        EXPECT_EQ(coins() - before, c.granted);
        EXPECT_EQ(fresh.ads.size(), c.videosAfter);
    }
}

TEST_F(VideoFlowTest, AnEarnedVideoGrantsOnceAndASecondPressWhileShowingDoesNothing) {
    ads.Latest().Loaded();
    random.PushInt(20);
    flow.WatchVideoAds(kCoinFreeReward);
    EXPECT_TRUE(flow.curAdShowing);
    flow.WatchVideoAds(kStoneFreeReward);  // ignored: the coin video is showing
    EXPECT_EQ(flow.curWatchingRewardVideoId, kCoinFreeReward);
    EXPECT_EQ(ads.Latest().showCount, 1);

    ads.Latest().Earn();
    EXPECT_FALSE(flow.curAdShowing);
    // No stage is cleared, so row 1 with its 10 coins applies to the drawn 20.
    EXPECT_EQ(coins(), 20 * 10);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].amount, 200);

    // Closing after the reward must not pay again: the balance is still 200 below.
    ads.Latest().Close();  // the next video loads
    ASSERT_EQ(ads.ads.size(), 2u);
    EXPECT_EQ(ads.Latest().requests.size(), 1u);
    EXPECT_EQ(coins(), 200);
}

TEST_F(VideoFlowTest, AVideoClosedEarlyOrFailingToShowGrantsNothing) {
    ads.Latest().Loaded();
    flow.WatchVideoAds(kCoinFreeReward);
    // Closed without Earn, so no reward is due, and no draw is scripted in this test either.
    ads.Latest().Close();
    EXPECT_FALSE(flow.curAdShowing);
    EXPECT_EQ(coins(), 0);

    // Latest() is now the second video, made by the close above. It has to load before it can be
    // shown.
    ads.Latest().Loaded();
    flow.WatchVideoAds(kCoinFreeReward);
    ads.Latest().FailToShow();
    EXPECT_FALSE(flow.curAdShowing);  // a new attempt is allowed
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(granted.empty());
}

TEST_F(VideoFlowTest, AWatchedVideoForAnIdThatIsNoRewardGrantsAndSavesNothingAndSaysSo) {
    const auto saved = Stored();
    ads.Latest().Loaded();
    // The id is not checked at the press. The video runs, and only the earned reward finds that
    // the id grants nothing.
    flow.WatchVideoAds("diamond_free_1");
    ads.Latest().Earn();
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(Stored(), saved);
    EXPECT_TRUE(engine.log().Contains("watched video grants no reward: 'diamond_free_1'"));
}

TEST_F(VideoFlowTest, APressWithoutALoadedVideoOnlyStartsANewLoad) {
    flow.WatchVideoAds(kCoinFreeReward);
    EXPECT_FALSE(flow.curAdShowing);
    // The press replaced the unloaded video with a second one. The scripted list still holds the
    // first, so its late events can be raised below.
    ASSERT_EQ(ads.ads.size(), 2u);
    EXPECT_EQ(ads.ads[0]->showCount, 0);
    ads.ads[0]->Loaded();  // the replaced video's late answer reaches nothing
    ads.ads[0]->Earn();
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(flow.curAdShowing);
}

TEST_F(VideoFlowTest, TheResultsDoubledRewardGoesToTheResultScreenNotToAFreeReward) {
    ads.Latest().Loaded();
    // This id leads to onResultRewardX2 and not to onFreeRewardGranted, so the counter moves and
    // the list of free rewards stays empty.
    flow.WatchVideoAds(RewardedVideoFlow::kResultRewardX2);
    ads.Latest().Earn();
    EXPECT_EQ(doubled, 1);
    EXPECT_TRUE(granted.empty());
}

// The desktop's stand-in, on the virtual clock: a video loads after a second, counts down five
// and grants only when the count is over.
TEST_F(ShopTest, TheSimulatedVideoGrantsOnlyWhenItsCountdownEnds) {
    SimulatedRewardedAds ads({.loadSeconds = 1.0, .countdownSeconds = 5});
    RewardedVideoFlow flow(ads, {"app", "unit", {}}, random);
    flow.Start();
    // 30 frames of 1/60 second are half a second, half of the loading time.
    engine.Run(30, 1.0f / 60);
    flow.WatchVideoAds(kCoinFreeReward);  // still loading: ignored
    EXPECT_EQ(ads.Showing(), nullptr);
    // With these 60 frames, 1.5 seconds have passed since Start, more than the one second of
    // loading.
    engine.Run(60, 1.0f / 60);
    ASSERT_TRUE(flow.rewardedAd->IsLoaded());

    random.PushInt(15);
    flow.WatchVideoAds(kCoinFreeReward);
    ASSERT_NE(ads.Showing(), nullptr);
    EXPECT_EQ(ads.Showing()->secondsLeft(), 5);
    // 240 frames are four of the five seconds, so one is left and nothing may be granted yet.
    engine.Run(4 * 60, 1.0f / 60);
    EXPECT_EQ(ads.Showing()->secondsLeft(), 1);
    EXPECT_EQ(coins(), 0);
    // One second would be 60 frames. The five extra ones keep the rounding of 1/60 from leaving
    // the countdown just short of its end.
    engine.Run(65, 1.0f / 60);
    EXPECT_TRUE(ads.Showing()->earned());
    EXPECT_EQ(coins(), 150);
    // An earned video stays on screen until it is closed, and the close is also what starts
    // loading the next one.
    ads.Showing()->Close();
    EXPECT_EQ(ads.Showing(), nullptr);

    // 70 frames, a little over the second that the next video needs to load.
    engine.Run(70, 1.0f / 60);
    flow.WatchVideoAds(kCoinFreeReward);
    engine.Run(2 * 60, 1.0f / 60);
    ads.Showing()->Close();  // early: nothing
    // Six seconds are more than the whole countdown. A count that went on after the early close
    // would end here and pay.
    engine.Run(6 * 60, 1.0f / 60);
    EXPECT_EQ(coins(), 150);
    EXPECT_FALSE(flow.curAdShowing);
}

}  // namespace
}  // namespace ravenmark
