#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/BattleModeView.h"
#include "battle/replay/BattleRecord.h"
#include "battle/replay/ContentDigest.h"
#include "battle/simulation/BattleSimulation.h"
#include "platform/ContentDirectory.h"
#include "platform/StepAccumulator.h"
#include "support/TestFolders.h"

namespace ravenmark {
namespace {

using replay::BattleRecord;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> Corpus() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(test::ReplayFolder()))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

simulation::BattleRun Replay(const BattleRecord& record) {
    return simulation::RunBattle("", simulation::SetupOf(record));
}

// The stored records of battles on the shipped content play again to the same
// check-ups and result. After a change that alters battles on purpose,
// `scripts/record-replays` writes the records afresh.
TEST(ReplayCorpus, EveryRecordedBattlePlaysAgainIdentically) {
    const std::vector<std::filesystem::path> files = Corpus();
    ASSERT_GE(files.size(), 3u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const BattleRecord recorded = replay::FromJson(Read(file));
        const auto divergence = replay::FirstDivergence(recorded, Replay(recorded).record);
        EXPECT_FALSE(divergence) << replay::Describe(*divergence)
                                 << " (if the change is meant, run scripts/record-replays)";
    }
}

// The records name the shipped content, so `ravenmark-sim --replay` plays them
// rather than refusing them as made with other content: a content change that
// leaves battles as they were still writes the records afresh.
TEST(ReplayCorpus, EveryRecordWasMadeWithTheShippedContent) {
    const std::string shipped = replay::ContentDigest(BuiltContentDirectory());
    for (const auto& file : Corpus()) {
        EXPECT_EQ(replay::FromJson(Read(file)).contentDigest, shipped)
            << file.filename().string() << " was made with other content: run scripts/record-replays";
    }
}

// Each turn is counted once: to the enemies, or to the deck slot of the ally
// that took it; together they are the record's turn starts, and a slot
// without a character gets none.
TEST(ReplayCorpus, EveryTurnIsCountedOnceToItsSideAndSlot) {
    for (const auto& file : Corpus()) {
        SCOPED_TRACE(file.filename().string());
        const BattleRecord recorded = replay::FromJson(Read(file));
        const simulation::BattleRun run = Replay(recorded);
        int allyTurns = 0;
        for (size_t slot = 0; slot < run.outcome.allyTurns.size(); ++slot) {
            const bool placed =
                std::any_of(recorded.deck.begin(), recorded.deck.end(),
                            [&](const auto& ally) { return ally.slot == static_cast<int>(slot); });
            if (!placed && !recorded.deck.empty()) {
                EXPECT_EQ(run.outcome.allyTurns[slot], 0) << "slot " << slot;
            }
            allyTurns += run.outcome.allyTurns[slot];
        }
        EXPECT_GT(allyTurns, 0);
        EXPECT_EQ(allyTurns + run.outcome.enemyTurns, static_cast<int>(run.record.checkUps.size()));
    }
}

// What only the player sees draws from the presentation stream: drawing far
// more from it (more scatter, more sparks) leaves every rule roll in place.
TEST(ReplayCorpus, MoreDrawsForTheLookLeaveEveryRecordIdentical) {
    struct Scatter final : ComponentOf<Scatter> {
        void Update(float) override {
            if (BattleModeView* battle = BattleModeView::Inst()) {
                for (int i = 0; i < 7; ++i)
                    battle->random.presentation().Range(-1.0f, 1.0f);
            }
        }
    };
    const BattleRecord recorded = replay::FromJson(Read(Corpus().front()));
    simulation::BattleSetup setup = simulation::SetupOf(recorded);
    setup.beforeStart = [](Scene& scene) { scene.CreateObject("Scatter")->AddComponent<Scatter>(); };
    const auto divergence = replay::FirstDivergence(recorded, simulation::RunBattle("", setup).record);
    EXPECT_FALSE(divergence) << replay::Describe(*divergence);
}

// The desktop banks each render frame's time and runs whole fixed steps: at
// 30, 60 or 144 frames a second, with the speed switched on and off on the
// way, the battle is the same to the byte.
TEST(ReplayStepping, TheRenderRateChangesNothingInTheBattle) {
    simulation::BattleSetup setup;
    setup.stage = 1;
    setup.seed = 21;
    setup.inputs = {{.step = 600, .kind = "speed", .on = true}, {.step = 1800, .kind = "speed", .on = false}};
    std::string first;
    for (int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        // The desktop measures its frames in float seconds.
        setup.renderFrameSeconds = static_cast<float>(1.0 / rate);
        simulation::BattleRun run = simulation::RunBattle("", setup);
        ASSERT_GE(run.record.inputs.size(), 4u);
        EXPECT_EQ(run.record.inputs[2].step, 600u);
        const std::string bytes = replay::ToJson(run.record);
        if (first.empty()) first = bytes;
        EXPECT_EQ(bytes, first);
    }
}

TEST(ReplayStepping, ASlowFrameRunsSeveralStepsAFastOneNoneAndAStallIsBounded) {
    StepAccumulator steps;
    const float step = StepAccumulator::kStepSeconds;
    EXPECT_EQ(steps.Advance(3.0 * step, 1.0f), 3);
    EXPECT_EQ(steps.Advance(step / 2.0, 1.0f), 0);
    EXPECT_EQ(steps.Advance(step / 2.0, 1.0f), 1);
    EXPECT_EQ(steps.Advance(step, 1.5f), 1);  // half a step banked at one and a half speed
    EXPECT_EQ(steps.Advance(step, 1.5f), 2);
    EXPECT_EQ(steps.Advance(10.0, 1.0f), StepAccumulator::kMaxStepsPerFrame);
    EXPECT_EQ(steps.banked(), 0.0);
}

TEST(ReplayRecord, AChangedValueIsNamedByTurnCombatantAndField) {
    BattleRecord recorded = replay::FromJson(Read(Corpus().front()));
    const BattleRecord same = replay::FromJson(replay::ToJson(recorded));
    EXPECT_EQ(same, recorded) << "a record reads back as it was written";
    BattleRecord changed = recorded;
    ASSERT_GE(changed.checkUps.size(), 3u);
    changed.checkUps[2].combatants[1].hp += 1.0f;
    const auto divergence = replay::FirstDivergence(changed, recorded);
    ASSERT_TRUE(divergence);
    EXPECT_EQ(divergence->turn, changed.checkUps[2].turn);
    EXPECT_EQ(divergence->combatant, recorded.checkUps[2].combatants[1].who);
    EXPECT_EQ(divergence->field, "hp");
    EXPECT_EQ(replay::Describe(*divergence).rfind("turn 3: ", 0), 0u);
}

TEST(ReplayRecord, AnUnreadableRecordIsRefusedNamingTheField) {
    const std::string good = Read(Corpus().front());
    struct Case {
        std::string from, to, message;
    };
    const Case cases[] = {
        {"\"version\": 1", "\"version\": 9", "version: 9 is not a version this build reads"},
        {"\"seed\":", "\"sowed\":", "seed: missing"},
        {"\"mode\": \"", "\"mode\": \"X", "mode: unknown battle mode"},
        {"\"slot\": 0", "\"slot\": 40", "deck[0].slot: 40 is outside 0-5"},
        {"\"kind\": \"auto\"", "\"kind\": \"rm -rf\"", "inputs[0].kind: unknown input"},
        {"{", "[", "not a JSON battle record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = good;
        text.replace(text.find(c.from), c.from.size(), c.to);
        try {
            replay::FromJson(text);
            ADD_FAILURE() << "read without complaint";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ravenmark
