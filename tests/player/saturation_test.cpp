/*
 * Feeds values at or near the ends of the int range into the costs, limits, levels and item counts
 * of the player data and compares each result with an exact number. Each case is a name, a
 * function that computes one value, and the expected value, and a single loop runs them in order.
 * Functions that need level rows build them through the fixture, while the others use local
 * objects or static calculations.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "tests/player/PlayerFixture.h"

namespace ravenmark {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;

// Extreme stored and table values: each result stops at the int range's end instead of wrapping,
// so the limit it feeds keeps its meaning. Run under the sanitizer build, none of them may report
// a signed overflow.
struct SaturationTest : PlayerFixture {
    // Rows for levels 1..`last`, each needing 10 experience.
    void LevelRows(int last) {
        auto& rows = ValueDatabaseStaticJson::Inst().valueDatas;
        // The table is shared and the cases run within one test, so rows from an earlier case must
        // go first.
        rows.clear();
        for (int level = 1; level <= last; ++level)
            rows.push_back({level, 10, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    // Leaves the shared level table empty, so a later test does not find these rows.
    void TearDown() override {
        ValueDatabaseStaticJson::Inst().valueDatas.clear();
        PlayerFixture::TearDown();
    }
};

// The result is 64 bits wide so that int values and combined ones fit in the same column. The
// fixture is passed in for the cases that need LevelRows.
struct SaturatedCase {
    const char* what;
    std::function<int64_t(SaturationTest&)> result;
    int64_t expected;
};

TEST_F(SaturationTest, IntegerResultsSaturateInsteadOfWrapping) {
    const SaturatedCase cases[] = {
        {"storage upgrade cost at level 50,000,000",
         [](SaturationTest&) {
             return ItemDatabaseResoucesLoad::CalculateMaxItemCountUpgradeCost(50'000'000);
         },
         INT_MAX},
        {"storage upgrade cost at the int maximum",
         [](SaturationTest&) { return ItemDatabaseResoucesLoad::CalculateMaxItemCountUpgradeCost(INT_MAX); },
         INT_MAX},
        {"storage upgrade cost below the overflow is exact",
         [](SaturationTest&) { return ItemDatabaseResoucesLoad::CalculateMaxItemCountUpgradeCost(3); },
         35000},
        {"maximum level at transcendence INT_MAX",
         [](SaturationTest&) { return CharacterDatabaseStaticJson::CalculateMaxLevel(INT_MAX); }, INT_MAX},
        {"a stored character's maximum level at transcendence INT_MAX",
         [](SaturationTest&) {
             Character c;
             c.transcendence = INT_MAX;
             return c.MaxLevel();
         },
         INT_MAX},
        {"experience INT_MAX on 100 gains every level to the maximum and drops the rest",
         [](SaturationTest& t) {
             t.LevelRows(50);
             Character c;
             // With 100 already held, adding INT_MAX would pass the int range.
             c.exp = 100;
             EXPECT_TRUE(c.AddExp(INT_MAX));
             // Packs level and experience into one number to compare both at once: level 50 with
             // nothing left over is 50000. The level is widened before the multiplication, and the
             // experience must stay below 1000 to be readable.
             return int64_t{c.level} * 1000 + c.exp;
         },
         50 * 1000 + 0},
        {"a character at transcendence INT_MAX still gains experience",
         [](SaturationTest& t) {
             t.LevelRows(60);
             Character c;
             c.transcendence = INT_MAX;
             // At 10 experience per level, 25 raise the character from level 1 to 3 and leave 5.
             EXPECT_TRUE(c.AddExp(25));
             return int64_t{c.level} * 1000 + c.exp;
         },
         3 * 1000 + 5},
        {"reaching the maximum without its level row drops the rest",
         [](SaturationTest& t) {
             // The row for level 50 is missing. Row 49 takes 10 of the 1000 experience for the
             // step to 50, and the other 990 are dropped there without a need for the next row.
             t.LevelRows(49);
             Character c;
             c.level = 49;
             EXPECT_TRUE(c.AddExp(1000));
             return int64_t{c.level} * 1000 + c.exp;
         },
         50 * 1000 + 0},
        {"two stacks of 2,000,000,000 items",
         [](SaturationTest&) {
             UserInventoryDatabase inventory(UserInventoryDatabase::Empty{});
             // Each stack fits an int, but their sum of 4,000,000,000 is above INT_MAX, which is
             // 2,147,483,647.
             inventory.AddItem(1, 2'000'000'000);
             inventory.AddItem(2, 2'000'000'000);
             return inventory.GetStoredItemTotalCount();
         },
         INT_MAX},
        {"storage limit at itemMaxCountLevel INT_MAX",
         [](SaturationTest&) {
             UserInventoryDatabase inventory(UserInventoryDatabase::Empty{});
             inventory.itemMaxCountLevel = INT_MAX;
             EXPECT_EQ(inventory.GetItemStorageLimit(),
                       ItemDatabaseResoucesLoad::CalculateMaxItemCount(INT_MAX));
             return inventory.GetItemStorageLimit();
         },
         INT_MAX},
        {"storage limit at itemMaxCountLevel INT_MIN",
         [](SaturationTest&) {
             UserInventoryDatabase inventory(UserInventoryDatabase::Empty{});
             // The low end has to hold too. A limit that wrapped here could turn into a large
             // positive one.
             inventory.itemMaxCountLevel = INT_MIN;
             return inventory.GetItemStorageLimit();
         },
         INT_MIN},
    };
    for (const SaturatedCase& c : cases) {
        // Names the case in a failure message, also for the checks made inside its function.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result(*this), c.expected);
    }
}

}  // namespace
}  // namespace ravenmark
