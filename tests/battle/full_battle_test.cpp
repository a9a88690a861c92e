#include <gtest/gtest.h>

#include <iostream>

#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

// The first stage of every mode, fought from the shipped content with the
// first-run deck on automatic play, comes to an end: won, lost or out of turns.
class FullBattleTest : public ::testing::TestWithParam<BattleModeType> {};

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
    battle->onBattleEnded.push_back([&](BattleModeView&) { ++ended; });
    battle->InitBattleStage(GetParam(), stage);
    EXPECT_EQ(battle->playerList.size(), 3u);
    const bool done = engine.RunUntil(
        [&] { return battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd; },
        60 * 60 * 20);
    EXPECT_TRUE(done) << "still in state " << static_cast<int>(battle->curBattleStateType)
                      << " after 20 minutes";
    EXPECT_GT(battle->usedTurnAll, 0);
    std::cerr << "turns " << battle->usedTurnAll << " wave " << battle->curWaveNum << " allies "
              << battle->GetAllyAliveCharacterCount() << " enemies " << battle->GetEnemyAliveCharacterCount()
              << " time " << engine.time().time << "\n";
    for (const auto& line : engine.log().lines())
        std::cerr << "log: " << line << "\n";
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    battle->ClearBattleStage();
    engine.Run(2);
    DataBaseRoot::Reset();
}

INSTANTIATE_TEST_SUITE_P(Modes, FullBattleTest,
                         ::testing::Values(BattleModeType::Adventure, BattleModeType::MiddleEarth,
                                           BattleModeType::Boss, BattleModeType::Dungeon,
                                           BattleModeType::SpiritEarth, BattleModeType::Devildom));

}  // namespace
}  // namespace ravenmark
