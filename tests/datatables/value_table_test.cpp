/*
 * Checks the level value table: finding rows by level, the per-mode factor, stage rewards, and the
 * errors of a malformed file. The tests feed short JSON texts to LoadFromText under an invented
 * file name, then read the rows back through FindOfIdx or the reward getters. The last test uses
 * Load instead, so it depends on the shipped data being reachable.
 */
#include <gtest/gtest.h>

#include "data/tables/ValueDatabaseStaticJson.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// The engine is declared first, so it exists before the table and outlives it; the reward test
// reads its log for the table's warning.
struct ValueTableTest : ::testing::Test {
    HeadlessEngine engine;
    ValueDatabaseStaticJson table;
};

TEST_F(ValueTableTest, RowsAreFoundByTheirLevelWhateverTheirOrder) {
    table.LoadFromText(R"([{"level": 3, "maxExp": 30}, {"level": 1, "maxExp": 10}, {"level": 2}])",
                       "values.json");
    ASSERT_NE(table.FindOfIdx(1), nullptr);
    EXPECT_EQ(table.FindOfIdx(1)->maxExp, 10);
    EXPECT_EQ(table.FindOfIdx(3)->maxExp, 30);
    EXPECT_EQ(table.FindOfIdx(2)->maxExp, 0) << "a key the row lacks stays zero";
    EXPECT_EQ(table.FindOfIdx(4), nullptr);
}

struct ModeCase {
    BattleModeType mode;
    int32_t x;
    int expected;
};

TEST_F(ValueTableTest, ModeFactorsRoundHalvesToTheEvenNeighbour) {
    // The odd inputs land on ties. With a factor of 1.5, 7 gives 10.5 and goes down to 10, while 9
    // gives 13.5 and goes up to 14, so plain half-up rounding would fail the Dungeon row.
    const ModeCase cases[] = {
        {BattleModeType::Adventure, 7, 7},    {BattleModeType::Dungeon, 7, 10},
        {BattleModeType::Boss, 9, 14},        {BattleModeType::MiddleEarth, 4, 6},
        {BattleModeType::Devildom, 3, 8},     {BattleModeType::SpiritEarth, 1, 2},
        {BattleModeType::SpiritEarth, 5, 12}, {BattleModeType::None, 100, 0},
    };
    for (const ModeCase& c : cases)
        EXPECT_EQ(ValueDatabaseStaticJson::ApplyModeFactor(c.mode, c.x), c.expected)
            << "mode " << ToInt(c.mode) << " x " << c.x;
}

TEST_F(ValueTableTest, StageRewardsReadTheRowOfTheStageLevel) {
    table.LoadFromText(R"([{"level": 5, "adventureExp": 7, "adventureCoin": 9}])", "values.json");
    // The adventure columns are the base for other modes: 7 exp becomes 10 in a Dungeon and 9
    // coins become 14 against a Boss.
    EXPECT_EQ(table.GetStageExp(BattleModeType::Dungeon, 5), 10);
    EXPECT_EQ(table.GetStageCoin(BattleModeType::Boss, 5), 14);
    EXPECT_EQ(table.GetStageCoin(BattleModeType::None, 5), 0);
    // A level without a row yields 0 and a log entry, not an exception.
    EXPECT_EQ(table.GetStageCoin(BattleModeType::Adventure, 6), 0);
    EXPECT_TRUE(engine.log().Contains("no level value row 6"));
}

TEST_F(ValueTableTest, AHugeRowSaturatesInsteadOfWrapping) {
    // The input fits in 32 bits but its product does not, so the result must stop at the largest
    // int32_t.
    EXPECT_EQ(ValueDatabaseStaticJson::ApplyModeFactor(BattleModeType::Devildom, 2000000000), 2147483647);
}

TEST_F(ValueTableTest, ABrokenTableNamesFileAndFieldAndKeepsTheOldRows) {
    table.LoadFromText(R"([{"level": 1}])", "values.json");
    try {
        // The first row here is valid, so this also shows that no part of a failed load is kept.
        // The [1] in the message counts rows from zero.
        table.LoadFromText(R"([{"level": 2}, {"level": "three"}])", "values.json");
        FAIL() << "expected a content error";
    } catch (const ContentFileError& error) {
        EXPECT_STREQ(error.what(), "values.json: [1].level: expected an integer, found a text");
    }
    ASSERT_EQ(table.valueDatas.size(), 1u);
    EXPECT_EQ(table.valueDatas[0].level, 1);
}

TEST_F(ValueTableTest, TheShippedTableHasEveryCharacterLevel) {
    table.Load();
    for (int level = 1; level <= 100; ++level)
        EXPECT_NE(table.FindOfIdx(level), nullptr) << level;
}

}  // namespace
}  // namespace ravenmark
