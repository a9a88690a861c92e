/*
 * Checks a lot purchase from the request to the saved result: the refusals for space, price and
 * empty grades, the draw of each record, and the grants and payments that follow. The fixture's
 * lots differ in pool, price and table, and a scripted generator decides what they yield. A script
 * must hold its values in the order in which the purchase asks for them, a float for a rolled
 * grade and then an int for the pick within it. Refusals are checked by message and by unchanged
 * stored data, successes mostly by balances and holdings.
 */
#include <gtest/gtest.h>

#include "player/GrantNotice.h"
#include "player/LotPurchase.h"
#include "tests/player/LotFixture.h"

namespace ravenmark {
namespace {

struct LotPurchaseTest : LotFixture {
    ScriptedRandom random{7};
};

TEST_F(LotPurchaseTest, ACountBelowOneDoesNothing) {
    Give(MoneyType::Coin, 1000000);
    Give(MoneyType::LegendCharacterStone, 1000);
    const auto before = Stored();
    // The player could pay for a legend lot, so it is the count alone that stops the purchase.
    // Such a call is ignored, which differs from a refusal.
    for (int count : {0, -1, -10}) {
        LotResult result = BuyLot(legendCharacter, count, random);
        EXPECT_EQ(result.action.outcome, ActionResult::Outcome::Ignored) << count;
        EXPECT_TRUE(result.records.empty()) << count;
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 1000000);
}

TEST_F(LotPurchaseTest, ACharacterLotSpendsDrawsGrantsAndSavesInfoAndRoster) {
    Give(MoneyType::Coin, 25000);
    int told = 0;
    CharacterGrantNotice::Subscribe("test", [&](Character&) { ++told; });
    random.PushFloat(95.0f).PushInt(0);  // rare table: 90 <= r < 99.5 is SS, the only SS is 4
    LotResult result = BuyLot(rareCharacter, 1, random);
    CharacterGrantNotice::Unsubscribe("test");
    ASSERT_TRUE(result.action.done());
    EXPECT_EQ(IdxsOf(result), std::vector<int>{4});
    EXPECT_EQ(result.records[0]->DropLootType(), DropLootType::Character);
    EXPECT_EQ(result.records[0]->count, 1);
    EXPECT_FLOAT_EQ(result.records[0]->dropPercentage, 100.0f);
    EXPECT_EQ(told, 1);
    // Rereads the stored data, so the checks below fail if the purchase changed the info or the
    // roster in memory without saving it.
    Reload();
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 15000);
    // The fixture's roster starts with three characters, and the grant appends the fourth.
    ASSERT_EQ(roster().characters.size(), 4u);
    EXPECT_EQ(roster().characters.back().idx, 4);
    EXPECT_EQ(roster().characters.back().level, 1);
}

TEST_F(LotPurchaseTest, TheStorageTestComesFirstAndUsesTheCountBeforeThePurchase) {
    // 300 characters fill the storage. The player has no coins yet, so the message about space
    // also shows that space is tested before the price.
    while (roster().characters.size() < 300)
        roster().AddNewCharacter(1);
    roster().Save();
    EXPECT_EQ(BuyLot(normalCharacter, 1, random).action.message,
              "공간이 가득차서 더 이상 획득할 수 없습니다.\n공간을 비워주세요.");
    // With 299 held the test passes once for the whole purchase, and ten more end at 309.
    roster().characters.pop_back();
    // Ten lots cost 10000, so 10000 coins remain and the next refusal must come from the full
    // storage.
    Give(MoneyType::Coin, 20000);
    ASSERT_TRUE(BuyLot(normalCharacter, 10, random).action.done());
    EXPECT_EQ(roster().characters.size(), 309u);
    const auto before = Stored();
    EXPECT_TRUE(BuyLot(normalCharacter, 1, random).action.refused());
    EXPECT_EQ(Stored(), before);
}

TEST_F(LotPurchaseTest, EquipmentStorageHasItsOwnLimit) {
    // Fills the equipment alone. The character lot further down is first refused for want of 500
    // coins and then goes through, so these pieces take no space from characters.
    while (inventory().equipments.size() < 300)
        inventory().AddEquipment(1);
    Give(MoneyType::Coin, 500);
    EXPECT_EQ(BuyLot(normalEquipment, 1, random).action.message,
              "공간이 가득차서 더 이상 획득할 수 없습니다.\n공간을 비워주세요.");
    EXPECT_TRUE(BuyLot(normalCharacter, 1, random).action.refused());  // 1000 coins needed
    Give(MoneyType::Coin, 500);
    EXPECT_TRUE(BuyLot(normalCharacter, 1, random).action.done());
}

TEST_F(LotPurchaseTest, EveryPriceMustBeCoveredInFull) {
    struct Case {
        int64_t coins, stones;
        bool bought;
    };
    // The cases are one coin short, one stone short and exactly enough. The last must pay both
    // balances down to 0.
    for (const Case& c : {Case{99999, 1000, false}, Case{100000, 49, false}, Case{100000, 50, true}}) {
        // Assigns the balances instead of adding to them, so what an earlier case left over has no
        // effect.
        info().moneyList[MoneyType::Coin] = c.coins;
        info().moneyList[MoneyType::LegendCharacterStone] = c.stones;
        info().Save();
        const auto before = Stored();
        LotResult result = BuyLot(legendCharacter, 1, random);
        EXPECT_EQ(result.action.done(), c.bought) << c.coins << " coins, " << c.stones << " stones";
        if (c.bought) {
            EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
            EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 0);
        } else {
            EXPECT_EQ(result.action.message, "재료가 부족하여 구매할 수 없습니다.");
            EXPECT_EQ(Stored(), before);
        }
    }
}

TEST_F(LotPurchaseTest, NormalAndRareLotsArePaidWithCoinsAlone) {
    // One normal lot at 1000 and one rare lot at 10000 use up the sum exactly.
    Give(MoneyType::Coin, 11000);
    ASSERT_TRUE(BuyLot(normalCharacter, 1, random).action.done());
    ASSERT_TRUE(BuyLot(rareCharacter, 1, random).action.done());
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 0);
}

TEST_F(LotPurchaseTest, ScrollLotsSpendOneScrollPerLot) {
    // Nine scrolls do not cover ten lots, and the refused call must leave them untouched: with one
    // more the same purchase succeeds and ends at 0.
    info().AddScrollCount(LootScrollType::LegendCharacterScroll, 9);
    EXPECT_TRUE(BuyLot(legendCharacterScroll, 10, random).action.refused());
    info().AddScrollCount(LootScrollType::LegendCharacterScroll, 1);
    EXPECT_EQ(BuyLot(legendCharacterScroll, 10, random).records.size(), 10u);
    EXPECT_EQ(info().GetScrollPoint(LootScrollType::LegendCharacterScroll), 0);
}

TEST_F(LotPurchaseTest, ALegendMultiLotOpensWithTheGuaranteedGradeWithoutADraw) {
    Give(MoneyType::Coin, 200000);
    Give(MoneyType::LegendCharacterStone, 100);
    // First lot: a pick among the SSS (5, 6) only. Second: r = 87 is SS on the legend table.
    random.PushInt(1).PushFloat(87.0f).PushInt(0);
    LotResult result = BuyLot(legendCharacter, 2, random);
    EXPECT_EQ(IdxsOf(result), (std::vector<int>{6, 4}));
    // An empty script shows that the first lot took no roll for its grade. The three values are
    // one pick for the guaranteed lot, then a roll and a pick for the second.
    EXPECT_EQ(random.pending(), 0u);
}

TEST_F(LotPurchaseTest, TheEquipmentLegendMultiLotDrawsItsLaterLotsFromTheLegendEquipmentTable) {
    Give(MoneyType::Coin, 150000);
    Give(MoneyType::LegendEquipmentStone, 150);
    // r = 87: SS on the legend table (50..90), SSS on the legend equipment table (85..100).
    random.PushFloat(87.0f).PushInt(0);
    // A single lot has no guaranteed grade, so it takes a roll and a pick. The next purchase, of
    // two lots, starts with a bare pick among the SSS pieces.
    EXPECT_EQ(IdxsOf(BuyLot(legendEquipment, 1, random)), std::vector<int>{7});
    random.PushInt(0).PushFloat(87.0f).PushInt(1);
    LotResult multi = BuyLot(legendEquipment, 2, random);
    // Index 0 of the SSS pool is piece 9, and the later roll of 87 is SSS as well, where index 1
    // is piece 10.
    EXPECT_EQ(IdxsOf(multi), (std::vector<int>{9, 10}));
    EXPECT_EQ(multi.records[0]->DropLootType(), DropLootType::Equipment);
    Reload();
    EXPECT_EQ(inventory().equipments.size(), 3u);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendEquipmentStone), 0);
}

TEST_F(LotPurchaseTest, ATenLotOfTheLegendKindAlwaysHoldsAnSssFirst) {
    SeededRandom seeded(99);
    // The rounds add 200 characters to the starting roster, which stays under the storage limit of
    // 300. Many more rounds would run into a refusal.
    for (int round = 0; round < 20; ++round) {
        info().AddScrollCount(LootScrollType::LegendCharacterScroll, 10);
        LotResult result = BuyLot(legendCharacterScroll, 10, seeded);
        ASSERT_EQ(result.records.size(), 10u);
        const GameData* first = CharacterDatabaseStaticJson::Inst().FindOfIdx(result.records[0]->idx);
        EXPECT_EQ(first->gradeType, GradeType::SSS);
        // B has no chance in the legend table, so the later lots must be A or better.
        for (const DropLootRef& record : result.records)
            EXPECT_NE(CharacterDatabaseStaticJson::Inst().FindOfIdx(record->idx)->gradeType, GradeType::B);
    }
}

TEST_F(LotPurchaseTest, AGradeWithoutEntriesRefusesTheLotBeforeAnythingIsSpent) {
    // The rare table gives SSS 0.5 percent, so removing those characters leaves a grade that could
    // be drawn with nothing to pick. The lot is refused up front, whatever grade the roll would
    // have given.
    std::erase_if(CharacterDatabaseStaticJson::Inst().characters,
                  [](const GameData& data) { return data.gradeType == GradeType::SSS; });
    Give(MoneyType::Coin, 10000);
    const auto before = Stored();
    EXPECT_TRUE(BuyLot(rareCharacter, 1, random).action.refused());
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(BuyLot(normalCharacter, 1, random).action.done());  // never yields SSS
}

}  // namespace
}  // namespace ravenmark
