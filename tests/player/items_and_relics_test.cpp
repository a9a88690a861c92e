/*
 * Checks item and relic purchases, storage upgrades and relic placement with written-out numbers.
 * A test funds the player, scripts the random draws, acts, and then compares snapshots of the
 * store when the action must be refused, or reloads the databases when it must succeed. An item
 * draw takes a float for the grade and an int for the entry within it, while a relic draw takes
 * just an int, and the draws must be pushed before the purchase. The last test reads the shipped
 * lots instead of the fixture's.
 */
#include <gtest/gtest.h>

#include "platform/ContentDirectory.h"
#include "player/GrantNotice.h"
#include "player/ItemLot.h"
#include "player/ItemStorageUpgrade.h"
#include "player/RelicLot.h"
#include "player/RelicOrder.h"
#include "player/RelicPlacement.h"
#include "tests/player/GearFixture.h"

namespace ravenmark {
namespace {

struct ItemTest : GearFixture {
    ScriptedRandom random{3};
    void Hold(int items) {
        // This adds to what is held instead of setting it, so calls in one test add up.
        if (items > 0) inventory().AddItem(1, items);
        inventory().Save();
    }
    void SetLevel(int level) {
        inventory().itemMaxCountLevel = level;
        inventory().Save();
    }
};

TEST_F(ItemTest, StorageUpgradeCostsGrowAndStopAtTheTopLevel) {
    EXPECT_EQ(ItemStorageUpgradeCost(), 5000);
    auto before = Stored();
    EXPECT_EQ(UpgradeItemStorage().message, "재료가 부족하여 진행할 수 없습니다.");
    EXPECT_EQ(Stored(), before);
    Give(MoneyType::Coin, 20000);
    ASSERT_TRUE(UpgradeItemStorage().done());
    ASSERT_TRUE(UpgradeItemStorage().done());
    Reload();
    EXPECT_EQ(inventory().itemMaxCountLevel, 3);
    // The limit was 10 at level 1, so two upgrades raised it by 10.
    EXPECT_EQ(inventory().GetItemStorageLimit(), 20);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);  // 5000 + 15000
    SetLevel(20);
    // With this many coins the refusal can only come from the level, not from the price.
    Give(MoneyType::Coin, 100000000);
    before = Stored();
    EXPECT_EQ(UpgradeItemStorage().message, "더 이상 강화할 수 없습니다.");
    EXPECT_EQ(Stored(), before);
}

TEST_F(ItemTest, AFullStorageRefusesALotWithTheMessageForItsLevel) {
    Give(MoneyType::Coin, 1000000);
    Hold(10);
    auto before = Stored();
    EXPECT_EQ(BuyItemLot(normalItem, 1, random).action.message,
              "더 이상 구매할 수 없습니다.\n최대 보유량을 강화해주세요.");
    EXPECT_EQ(Stored(), before);
    SetLevel(20);
    // Together with the 10 from before this makes 105 items, enough to fill the storage even at
    // level 20. The message differs because no upgrade is left to suggest.
    Hold(95);
    before = Stored();
    EXPECT_EQ(BuyItemLot(rareItem, 1, random).action.message,
              "더 이상 획득 가능한 아이템이 없습니다.\n소모 후에 구매해주세요.");
    EXPECT_EQ(Stored(), before);
}

TEST_F(ItemTest, TheLimitIsTestedOnceSoALotOfTenMayEndAboveIt) {
    // Exactly ten times 5000, so the balance ends at 0.
    Give(MoneyType::Coin, 50000);
    // One place is free at the limit of 10, so the check passes, and the ten items bring the total
    // to 19.
    Hold(9);
    int told = 0;
    ItemGrantNotice::Subscribe("test", [&](UserInventoryDatabase::UserItemData&) { ++told; });
    for (int i = 0; i < 10; ++i)
        random.PushFloat(10.0f).PushInt(0);
    LotResult result = BuyItemLot(normalItem, 10, random);
    // The handler refers to a local of this test and must be removed before the test ends.
    ItemGrantNotice::Unsubscribe("test");
    ASSERT_TRUE(result.action.done());
    EXPECT_EQ(told, 10);
    Reload();
    EXPECT_EQ(inventory().GetStoredItemTotalCount(), 19);
    EXPECT_EQ(inventory().items.size(), 1u);  // ten more of item 1 join its stack
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
}

TEST_F(ItemTest, ItemLotGradesFollowTheirThresholdsAndAnExactHundredIsA) {
    Give(MoneyType::Coin, 10000000);
    // The top level leaves room for all eight purchases, so the storage limit cannot interfere.
    SetLevel(20);
    struct Case {
        const LotData* lot;
        float r;
        int idx;  // item idx = grade value + 1
    };
    // The first threshold above r decides. With 50, 80, 95, 100, a draw of 49.9 gives item 1, 50.0
    // is no longer below 50 and gives item 2, and 94.0 gives item 3. A draw of 100.0 is below none
    // of them and falls back to item 2.
    for (Case c : {Case{&normalItem, 49.9f, 1}, Case{&normalItem, 50.0f, 2}, Case{&normalItem, 94.0f, 3},
                   Case{&normalItem, 99.9f, 4}, Case{&normalItem, 100.0f, 2}, Case{&rareItem, 19.0f, 1},
                   Case{&rareItem, 96.0f, 5}, Case{&rareItem, 100.0f, 2}}) {
        random.PushFloat(c.r).PushInt(0);
        LotResult result = BuyItemLot(*c.lot, 1, random);
        ASSERT_TRUE(result.action.done()) << c.r;
        EXPECT_EQ(IdxsOf(result), std::vector<int>{c.idx}) << c.lot->lotName << " " << c.r;
        EXPECT_EQ(result.records[0]->DropLootType(), DropLootType::Item);
    }
}

TEST_F(ItemTest, ALotWithoutTheCoinsOrWithACountBelowOneChangesNothing) {
    // One coin short of ten lots at 5000.
    Give(MoneyType::Coin, 49999);
    const auto before = Stored();
    EXPECT_EQ(BuyItemLot(normalItem, 10, random).action.message, "재료가 부족하여 구매할 수 없습니다.");
    EXPECT_EQ(BuyItemLot(normalItem, 0, random).action.outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(BuyItemLot(normalItem, -3, random).action.outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
}

struct RelicTest : GearFixture {
    ScriptedRandom random{5};
    void Hold(int idx, int copies) {
        // Copies are added to those already held: 3 and then 8 make 11.
        inventory().AddRelic(idx, copies);
        inventory().Save();
    }
};

TEST_F(RelicTest, TheRemainingCountNeverTakesFromOtherRelicsForOneHeldAboveTheLimit) {
    // Four relics with room for 11 copies each.
    EXPECT_EQ(GetRemainingRelicCount(), 44);
    Hold(1, 3);
    EXPECT_EQ(GetRemainingRelicCount(), 41);
    Hold(1, 8);  // 11
    EXPECT_EQ(GetRemainingRelicCount(), 33);
    Hold(1, 4);  // 15 after stage drops: still 33, not 29
    EXPECT_EQ(GetRemainingRelicCount(), 33);
    Hold(2, 11);
    Hold(3, 11);
    Hold(4, 10);
    // 44 less 11 each for relics 1, 2 and 3 and 10 for relic 4 leaves 1. The surplus copies of
    // relic 1 are not counted.
    EXPECT_EQ(GetRemainingRelicCount(), 1);  // relic 4 can still be gained
    Hold(4, 1);
    EXPECT_EQ(GetRemainingRelicCount(), 0);
}

TEST_F(RelicTest, WithEveryRelicFullBothLotsAreRefusedAndNothingIsPaid) {
    // Relic 2 is held above the limit, so the check must also treat counts over 11 as full.
    for (int idx = 1; idx <= 4; ++idx)
        Hold(idx, idx == 2 ? 14 : 11);
    // Both lots are affordable, which leaves the full relics as the one reason for refusal.
    Give(MoneyType::Coin, 1000000);
    Give(MoneyType::RelicsStone, 100);
    info().AddScrollCount(LootScrollType::RelicsScroll, 1);
    info().Save();
    const auto before = Stored();
    for (const LotData* lot : {&relicByStone, &relicByScroll})
        EXPECT_EQ(BuyRelicLot(*lot, 1, random).action.message, "더이상 획득할 수 있는 유물이 없습니다.");
    EXPECT_EQ(Stored(), before);
}

TEST_F(RelicTest, AFullRelicDrawnAgainStaysFullButIsStillListed) {
    Hold(3, 11);
    Give(MoneyType::Coin, 500000);
    Give(MoneyType::RelicsStone, 150);
    // The int is a zero-based position in the whole relic table. Full relics are not left out of
    // the draw, or 2 would not select relic 3.
    random.PushInt(2).PushInt(0);  // relic 3, then relic 1
    LotResult result = BuyRelicLot(relicByStone, 2, random);
    ASSERT_TRUE(result.action.done());
    EXPECT_EQ(IdxsOf(result), (std::vector<int>{3, 1}));
    EXPECT_EQ(result.records[0]->DropLootType(), DropLootType::Relic);
    Reload();
    // The drawn copy is paid for and listed, but the count stays at 11.
    EXPECT_EQ(inventory().FindRelicData(3)->count, 11);
    EXPECT_EQ(inventory().FindRelicData(1)->count, 1);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::RelicsStone), 0);
}

TEST_F(RelicTest, ALotNeedsEveryPartOfItsPrice) {
    Give(MoneyType::Coin, 250000);
    // The coins suffice and the stones are one short, so the unchanged store shows that no part of
    // the price is taken before all parts are checked.
    Give(MoneyType::RelicsStone, 74);
    const auto before = Stored();
    EXPECT_EQ(BuyRelicLot(relicByStone, 1, random).action.message, "재료가 부족하여 구매할 수 없습니다.");
    EXPECT_EQ(BuyRelicLot(relicByScroll, 1, random).action.message, "재료가 부족하여 구매할 수 없습니다.");
    EXPECT_EQ(BuyRelicLot(relicByScroll, 0, random).action.outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
}

TEST_F(RelicTest, PlacedRelicsComeFirstThenMoreCopiesThenLowerIdx) {
    Hold(4, 1);
    Hold(2, 5);
    Hold(3, 5);
    Hold(1, 2);
    // Relic 4 has the fewest copies and comes first just for being placed. Relics 2 and 3 tie at
    // five copies, so the lower idx leads.
    ASSERT_TRUE(PlaceRelic(1, 0, 4).done());
    std::vector<RelicCombineData> list = BuildRelicCombineDatas();
    SortRelicCombineDatas(list);
    std::vector<int> order;
    for (const auto& entry : list)
        order.push_back(entry.userData->idx);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
}

TEST_F(RelicTest, PlacingARelicWithinItsDeckSwapsWithTheSlotsOccupantAndIsStored) {
    Hold(7, 1);
    Hold(9, 1);
    PlaceRelic(1, 0, 7);
    PlaceRelic(1, 2, 9);
    // The deck goes from 7, empty, 9 to 9, empty, 7: the relic already in slot 2 moves to the slot
    // that 7 leaves. An empty slot is stored as -1.
    ASSERT_TRUE(PlaceRelic(1, 2, 7).done());
    Reload();
    EXPECT_EQ(inventory().placedRelicDecks[1], (std::vector<int32_t>{9, -1, 7}));
    ASSERT_TRUE(UnplaceRelic(1, 0).done());
    const auto before = Stored();
    EXPECT_EQ(PlaceRelic(1, 0, 8).outcome, ActionResult::Outcome::Ignored);  // not held
    // Relic 7 is held, so it is the deck number that is refused here; in the next line it is slot
    // 3 of a deck with slots 0 to 2.
    EXPECT_EQ(PlaceRelic(3, 0, 7).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(UnplaceRelic(0, 3).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
    Reload();
    EXPECT_EQ(inventory().placedRelicDecks[1], (std::vector<int32_t>{-1, -1, 7}));
}

TEST(ShippedLots, TheItemAndRelicLotsReadWithTheirPricesAndTables) {
    // A local table is filled instead of the shared instance, so nothing has to be reset
    // afterwards.
    LotDatabaseStaticJson lots;
    lots.LoadFrom(Resources(ravenmark::BuiltContentDirectory()));
    EXPECT_EQ(lots.normalItemLotGradePercents, (std::vector<float>{50, 80, 95, 100}));
    EXPECT_EQ(lots.rareItemLotGradePercents, (std::vector<float>{20, 50, 75, 95, 100}));
    EXPECT_EQ(lots.LotsOf(GameDataType::Item).size(), 2u);
    const LotData* relic = lots.FindLot("RelicLotByStone");
    ASSERT_NE(relic, nullptr);
    ASSERT_EQ(relic->moneyPrices.size(), 2u);
    EXPECT_EQ(relic->moneyPrices[1].moneyType, MoneyType::RelicsStone);
    EXPECT_EQ(relic->moneyPrices[1].amount, 75);
}

}  // namespace
}  // namespace ravenmark
