/*
 * Plays whole battles on the headless engine with automatic play, from the start-up of the game to
 * the end of a stage. Each test resets the databases, wires and builds the game scene, and runs
 * the engine until the start-up is over. It then starts a stage through BattleModeView and steps
 * the engine until a condition holds or a limit is reached. The databases and the battle view are
 * reached through static access, so the tests reset the databases again when they finish.
 */
#include <gtest/gtest.h>

#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

// The first stage of every mode, fought from the shipped content with the
// first-run deck on automatic play, comes to an end: won, lost or out of turns.
class FullBattleTest : public ::testing::TestWithParam<BattleModeType> {};

// The order of the set-up matters: stages can be looked up only once the start-up has loaded the
// tables, which is why the loaded flag is asserted before FindStageData.
TEST_P(FullBattleTest, TheFirstStageOfAModeEnds) {
    DataBaseRoot::Reset();
    HeadlessEngine engine(HeadlessOptions{.seed = 11});
    InstallGameWiring();
    BuildGameScene(engine);
    engine.Run(5);  // the start-up: tables, databases, home screen
    ASSERT_TRUE(DataBaseRoot::IsGameDataLoaded);
    UserInfoDatabase::Inst().manualAutoBattle = true;
    const StageData* stage = BattleStageDatabaseResourcesLoad::Inst().FindStageData(GetParam(), 1);
    ASSERT_NE(stage, nullptr);
    BattleModeView* battle = BattleModeView::Inst();
    ASSERT_NE(battle, nullptr);
    int ended = 0;
    // Added before the battle starts so that no end can be missed. Counting the calls, rather than
    // setting a flag, lets a second call show up.
    battle->onBattleEnded.push_back([&](BattleModeView&) { ++ended; });
    battle->InitBattleStage(GetParam(), stage);
    EXPECT_EQ(battle->playerList.size(), 3u);
    // The limit is 60 * 60 * 20 = 72000 steps, or 20 minutes at 60 steps a second. A battle that
    // hangs therefore fails with its state instead of blocking the run.
    const bool done = engine.RunUntil(
        [&] { return battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd; },
        60 * 60 * 20);
    EXPECT_TRUE(done) << "still in state " << static_cast<int>(battle->curBattleStateType)
                      << " after 20 minutes";
    EXPECT_GT(battle->usedTurnAll, 0);
    EXPECT_EQ(ended, 1) << "the end is told once";
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    battle->ClearBattleStage();
    engine.Run(2);
    DataBaseRoot::Reset();
}

// Every mode listed here becomes a test of its own. A mode that is not listed is not fought, so a
// new one has to be added by hand.
INSTANTIATE_TEST_SUITE_P(Modes, FullBattleTest,
                         ::testing::Values(BattleModeType::Adventure, BattleModeType::MiddleEarth,
                                           BattleModeType::Boss, BattleModeType::Dungeon,
                                           BattleModeType::SpiritEarth, BattleModeType::Devildom));

}  // namespace
}  // namespace ravenmark

namespace ravenmark {
namespace {

TEST(AdventureTest, AWonStageIsFollowedByTheNextWithTheSameAlliesAndCounters) {
    DataBaseRoot::Reset();
    HeadlessEngine engine(HeadlessOptions{.seed = 7});
    InstallGameWiring();
    BuildGameScene(engine);
    engine.Run(5);
    UserInfoDatabase::Inst().manualAutoBattle = true;
    BattleModeView* battle = BattleModeView::Inst();
    battle->InitBattleStage(BattleModeType::Adventure, BattleStageDatabaseResourcesLoad::Inst().FindStageData(
                                                           BattleModeType::Adventure, 1));
    // A copy of the pointers, so the later comparison proves that the same character objects fight
    // on, in the same order, and were not built again.
    const std::vector<BaseCharacter*> allies = battle->playerList;
    battle->curUsedItem = 2;  // as if two items had been used on the first stage
    int turnsOfFirstStage = 0;
    const bool next = engine.RunUntil(
        [&] {
            // Sampled before the stage check, so the value left over is the last total seen while
            // stage 1 was current. Stopping at BattleEnd as well makes a lost first stage fail at
            // once instead of running to the limit.
            if (battle->curStageData->stageNum == 1) turnsOfFirstStage = battle->usedTurnAll;
            return battle->curStageData->stageNum == 2 ||
                   battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd;
        },
        60 * 60 * 20);
    ASSERT_TRUE(next);
    ASSERT_EQ(battle->curStageData->stageNum, 2) << "the first stage is won by the first-run deck";
    EXPECT_EQ(battle->playerList, allies);
    EXPECT_EQ(battle->curWaveNum, 0);
    EXPECT_EQ(battle->curUsedTurn, 0) << "the turn counter restarts";
    EXPECT_GE(battle->usedTurnAll, turnsOfFirstStage) << "the battle's total goes on";
    EXPECT_GT(battle->usedTurnAll, 0);
    EXPECT_EQ(battle->curUsedItem, 2) << "the item counter goes on";
    battle->ClearBattleStage();
    engine.Run(2);
    DataBaseRoot::Reset();
}

}  // namespace
}  // namespace ravenmark
