#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "battle/replay/BattleRecord.h"
#include "battle/simulation/BattleSimulation.h"

namespace ravenmark {
namespace {

// How many seeds the leap is held against frame stepping, over all shards.
// RAVENMARK_LEAP_SEEDS raises or lowers it for a local run; CI keeps the default.
int SeedCount() {
    if (const char* text = std::getenv("RAVENMARK_LEAP_SEEDS")) {
        const int count = std::atoi(text);
        if (count > 0) return count;
    }
    return 1000;
}

constexpr int kShards = 8;  // the seeds run as this many tests, side by side under ctest

// Headless, the loop leaps over the steps in which only gauges fill and skill
// steps wait. Over many seeds and every mode, with the speed switched on the
// way, leaping and stepping frame by frame give the same check-ups, inputs,
// result and clocks.
class LeapingOverIdleSteps : public testing::TestWithParam<int> {};

TEST_P(LeapingOverIdleSteps, GivesTheBattleThatFrameSteppingGives) {
    struct Stage {
        BattleModeType mode;
        int stage;
    };
    // The long adventure runs come less often than the shorter modes.
    constexpr std::array<Stage, 10> kStages = {{{BattleModeType::Adventure, 1},
                                                {BattleModeType::Boss, 1},
                                                {BattleModeType::Dungeon, 1},
                                                {BattleModeType::SpiritEarth, 1},
                                                {BattleModeType::Devildom, 1},
                                                {BattleModeType::MiddleEarth, 1},
                                                {BattleModeType::Boss, 2},
                                                {BattleModeType::Dungeon, 1},
                                                {BattleModeType::SpiritEarth, 1},
                                                {BattleModeType::Devildom, 1}}};
    const int seeds = SeedCount();
    for (int i = GetParam(); i < seeds; i += kShards) {
        simulation::BattleSetup setup;
        setup.mode = kStages[static_cast<size_t>(i) % kStages.size()].mode;
        setup.stage = kStages[static_cast<size_t>(i) % kStages.size()].stage;
        setup.seed = 1000 + static_cast<uint64_t>(i);
        // Every third battle switches the speed at odd steps: a leap must land on an input's step.
        if (i % 3 == 1) {
            setup.inputs = {{.step = 97u + static_cast<uint64_t>(i % 50), .kind = "speed", .on = true},
                            {.step = 1201u + static_cast<uint64_t>(i % 70), .kind = "speed", .on = false}};
        }
        setup.leapIdleSteps = true;
        const simulation::BattleRun leaping = simulation::RunBattle("", setup);
        setup.leapIdleSteps = false;
        const simulation::BattleRun stepping = simulation::RunBattle("", setup);
        SCOPED_TRACE("seed " + std::to_string(setup.seed));
        if (const auto divergence = replay::FirstDivergence(stepping.record, leaping.record)) {
            ADD_FAILURE() << replay::Describe(*divergence);
            break;
        }
        ASSERT_EQ(leaping.record, stepping.record);
        ASSERT_EQ(leaping.outcome.frames, stepping.outcome.frames);
        ASSERT_EQ(leaping.outcome.gameSeconds, stepping.outcome.gameSeconds);
        ASSERT_EQ(leaping.outcome.enemyTurns, stepping.outcome.enemyTurns);
        ASSERT_EQ(leaping.outcome.won, stepping.outcome.won);
        ASSERT_EQ(stepping.outcome.stepsPlayed, stepping.outcome.frames);
        // Most steps of a battle are leapt over: the leap is not quietly off.
        ASSERT_LT(leaping.outcome.stepsPlayed * 2, leaping.outcome.frames);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, LeapingOverIdleSteps, testing::Range(0, kShards));

}  // namespace
}  // namespace ravenmark
