#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "battle/replay/BattleRecord.h"
#include "battle/simulation/BattleSimulation.h"

namespace ravenmark {
namespace {

// How many seeds the leap is held against frame stepping. RAVENMARK_LEAP_SEEDS
// raises or lowers it for a local run; CI keeps the default.
int SeedCount() {
    if (const char* text = std::getenv("RAVENMARK_LEAP_SEEDS")) {
        const int count = std::atoi(text);
        if (count > 0) return count;
    }
    return 1000;
}

// Headless, the loop leaps over the steps in which only gauges fill. Over many
// seeds and several modes, with the speed switched on the way, leaping and
// stepping frame by frame give the same check-ups, inputs, result and clocks.
TEST(LeapingOverIdleSteps, GivesTheBattleThatFrameSteppingGives) {
    struct Stage {
        BattleModeType mode;
        int stage;
    };
    constexpr std::array<Stage, 4> kStages = {{{BattleModeType::Adventure, 1},
                                               {BattleModeType::Boss, 1},
                                               {BattleModeType::Dungeon, 1},
                                               {BattleModeType::SpiritEarth, 1}}};
    const int seeds = SeedCount();
    int leapt = 0;
    for (int i = 0; i < seeds; ++i) {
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
        leapt += leaping.outcome.stepsPlayed < leaping.outcome.frames ? 1 : 0;
    }
    EXPECT_EQ(leapt, seeds) << "every battle has idle steps to leap over";
}

}  // namespace
}  // namespace ravenmark
