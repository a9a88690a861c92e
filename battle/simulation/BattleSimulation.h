#pragma once
// Plays whole battles headless and automatically, for the simulator tool and
// the benchmarks: fresh player data, a given deck, one stage of one mode.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/EffectLandings.h"
#include "battle/replay/BattleRecord.h"
#include "foundation/Enums.h"

namespace ravenmark {
class BattleModeView;
class Engine;
class Scene;
}  // namespace ravenmark

namespace ravenmark::simulation {

struct PlacedCharacter {
    int idx = 0;
    int level = 1;
    int upgrade = 0;
};

struct BattleOutcome {
    bool won = false;
    int turns = 0;                   // allied turns of the whole battle
    int enemyTurns = 0;              // enemy turns of the whole battle
    std::array<int, 6> allyTurns{};  // the turns of the ally in each deck slot
    int endStage = 0;                // the stage fought last: the one lost, or the last one won
    double gameSeconds = 0.0;        // scaled time from the start to the result
    uint64_t frames = 0;
    uint64_t stepsPlayed = 0;                   // the frames played one by one; the rest were leapt over
    bool timedOut = false;                      // stopped at the frame cap without an end
    std::vector<EffectLanding> effectLandings;  // every status effect offered, and how often it held
};

// The four player databases of a first run, with automatic play on.
void StartFirstRunPlayer();
// A battle to play: a fresh first-run player whose deck (when given) and
// relics are replaced by these, the stage, the seed, and for a replay the
// inputs to play at their steps (automatic play otherwise).
struct BattleSetup {
    BattleModeType mode = BattleModeType::Adventure;
    int stage = 1;
    std::vector<replay::RecordedAlly> deck;  // empty: the first-run deck
    std::vector<replay::RecordedRelic> relics;
    uint64_t seed = 1;
    std::vector<replay::RecordedInput> inputs;
    bool autoBattle = true;
    bool speedx2 = false;
    // 0: one step after another. Otherwise the battle is stepped as the
    // desktop steps it at this render frame time, the inputs coming between
    // render frames; the battle must come out the same.
    double renderFrameSeconds = 0.0;
    // Leaps over the steps in which nothing wakes (Engine::Leap) instead of
    // playing each; the battle comes out the same either way.
    bool leapIdleSteps = true;
    // Called with the battle's scene before it starts (tests add to the scene here).
    std::function<void(Scene&)> beforeStart;
};

struct BattleRun {
    BattleOutcome outcome;
    replay::BattleRecord record;  // without its content digest
};

// The setup that plays `record` again.
BattleSetup SetupOf(const replay::BattleRecord& record);

// Loads the tables of `contentRoot` once per process (the first call wins);
// throws an exception naming the file and field of bad content.
void LoadTables(const std::string& contentRoot);

// One battle of stage `stageNum` of `mode` with a fresh first-run player whose
// first deck is replaced by `deck` when it is not empty. Same seed, same battle.
// Throws std::invalid_argument when the stage does not exist.
BattleOutcome PlayBattle(const std::string& contentRoot, BattleModeType mode, int stageNum,
                         const std::vector<PlacedCharacter>& deck, uint64_t seed);
BattleRun RunBattle(const std::string& contentRoot, const BattleSetup& setup);
// The battle RunBattle plays, begun on `engine` between two steps, for a
// caller that steps it itself (the desktop's frame loop in its tests); the
// setup's inputs are the caller's to play (replay::InputFeed).
BattleModeView* BeginBattle(Engine& engine, const std::string& contentRoot, const BattleSetup& setup);

// One battle with the player data as they stand, which it changes as a played
// battle does (rewards, levels, progress): the progression simulator's battles.
// Automatic play follows the player's own setting.
BattleOutcome PlayBattleWithThePlayer(const std::string& contentRoot, BattleModeType mode, int stageNum,
                                      uint64_t seed);

}  // namespace ravenmark::simulation
