/*
 * Runs one battle from a setup to its result on a headless engine. The entry points load the
 * tables, find the stage and, unless the player's data are to be kept, reset the player databases
 * and place the setup's deck; Begin then builds the scene and starts the stage. PlayOn alternates
 * due inputs with engine steps until the battle ends or the frame cap is reached, and fills the
 * outcome. Tables and player data are process-wide singletons, so one run's changes to the player
 * last until the next reset.
 */
#include "battle/simulation/BattleSimulation.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/BattleScene.h"
#include "battle/behaviours/SkillLibrary.h"
#include "battle/replay/InputFeed.h"
#include "battle/replay/RecordedDeck.h"
#include "data/localization/LocalizationDataTable.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/StepAccumulator.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::simulation {
namespace {

// Thirty minutes of game time: far beyond any stage's turn limit.
constexpr uint64_t kFrameCap = 60ull * 60 * 30;

HeadlessOptions EngineOptions(const std::string& contentRoot, uint64_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    // An empty root keeps the engine's default content folder.
    if (!contentRoot.empty()) options.contentRoot = contentRoot;
    return options;
}

void FreshPlayer(const BattleSetup& setup) {
    StartFirstRunPlayer();
    UserInfoDatabase& settings = UserInfoDatabase::Inst();
    // Written after the reset, which turns automatic play on whatever the setup says. The deck
    // goes in last, into the fresh databases.
    settings.manualAutoBattle = setup.autoBattle;
    settings.autoBattle = setup.autoBattle;
    settings.speedx2 = setup.speedx2;
    replay::PlaceRecordedDeck(setup.mode, setup.deck, setup.relics);
}

}  // namespace

void StartFirstRunPlayer() {
    UserInfoDatabase::ResetInstance();
    UserCharacterDatabase::ResetInstance();
    UserInventoryDatabase::ResetInstance();
    UserBattleModeDatabase::ResetInstance();
    UserInfoDatabase::Inst().manualAutoBattle = true;
    UserInfoDatabase::Inst().autoBattle = true;
}

BattleSetup SetupOf(const replay::BattleRecord& record) {
    BattleSetup setup;
    setup.mode = record.mode;
    setup.stage = record.stage;
    setup.deck = record.deck;
    setup.relics = record.relics;
    setup.seed = record.seed;
    setup.inputs = record.inputs;
    // The settings the battle started with are its first inputs.
    for (const replay::RecordedInput& input : record.inputs) {
        // Relies on the inputs being in step order: the first later one ends the scan. When
        // several at step 0 set the same thing, the last one wins.
        if (input.step != 0) break;
        if (input.kind == "auto") setup.autoBattle = input.on;
        if (input.kind == "speed") setup.speedx2 = input.on;
    }
    return setup;
}

void LoadTables(const std::string& contentRoot) {
    static bool loaded = false;
    if (loaded) return;
    HeadlessEngine engine(EngineOptions(contentRoot, 1));
    LocalizationDataTable::Inst().Load();
    ValueDatabaseStaticJson::Inst().Load();
    CharacterDatabaseStaticJson::Inst().Load();
    ItemDatabaseResoucesLoad::Inst().Load();
    BattleStageDatabaseResourcesLoad::Inst().Load();
    LotDatabaseStaticJson::Inst().Load();
    InstallCombatantFactory();
    DataBaseRoot::IsGameDataLoaded = true;
    // Set last, so a load that throws leaves it false and the next call tries again.
    loaded = true;
}

namespace {

const StageData& FindStage(BattleModeType mode, int stageNum) {
    const StageData* stage = BattleStageDatabaseResourcesLoad::Inst().FindStageData(mode, stageNum);
    if (!stage) throw std::invalid_argument("no stage " + std::to_string(stageNum) + " in this mode");
    return *stage;
}

// The battle scene on `engine` and the stage begun between two steps.
BattleModeView* Begin(Engine& engine, const StageData* stage, const BattleSetup& setup) {
    Scene& scene = engine.scene();
    scene.CreateObject("ObjectPool")->AddComponent<ObjectPool>();
    scene.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    BattleModeView* battle = BuildBattleScene(scene);
    if (setup.beforeStart) setup.beforeStart(scene);
    engine.Step();  // the scene starts
    // The seed has to be in place before InitBattleStage begins the battle.
    battle->seedForNextBattle = setup.seed;
    battle->InitBattleStage(setup.mode, stage);
    return battle;
}

// Plays the stage with the player data as they stand on `engine`.
BattleRun PlayOn(HeadlessEngine& engine, const StageData* stage, const BattleSetup& setup) {
    BattleModeView* battle = Begin(engine, stage, setup);
    const double start = engine.time().time;
    const uint64_t firstFrame = engine.time().frameCount;
    BattleRun run;
    BattleOutcome& outcome = run.outcome;
    replay::InputFeed inputs(setup.inputs);
    StepAccumulator accumulator;
    const auto ended = [&] {
        return battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd;
    };
    // A turn lasts many steps and ends with its gauge at its overflow, so a new
    // holder of the turn between two steps is one new turn.
    const BaseCharacter* lastTurnHolder = nullptr;
    const auto step = [&] {
        engine.Step();
        ++outcome.stepsPlayed;
        const BaseCharacter* holder = battle->curTurnOnCharacter;
        if (holder && holder != lastTurnHolder) {
            if (!holder->isAlly) {
                ++outcome.enemyTurns;
            } else if (holder->placeNum >= 0 &&
                       holder->placeNum < static_cast<int>(outcome.allyTurns.size())) {
                // An ally whose place number lies outside the array's 0 to 5 is left out of the
                // counts.
                ++outcome.allyTurns[static_cast<size_t>(holder->placeNum)];
            }
        }
        // Stored even when null, so a combatant that acts again after a step without a holder
        // counts again: A, A, none, A is two turns.
        lastTurnHolder = holder;
    };
    // An input comes between steps, as a press does on the desktop. A leap
    // lands at the latest on the next input's step, and leaves the frame cap's
    // last step to be played.
    const auto applyDueInputs = [&] { inputs.PlayDue(*battle, engine.time().frameCount); };
    const auto leapable = [&]() -> uint64_t {
        const uint64_t played = engine.time().frameCount - firstFrame;
        // The loop has checked that played is below the cap, so this cannot wrap. With 107990 of
        // 108000 frames played, a leap may take at most 9, and the step after it reaches the cap.
        return inputs.StepsToNext(*battle, engine.time().frameCount, kFrameCap - played - 1);
    };
    while (!ended()) {
        if (engine.time().frameCount - firstFrame >= kFrameCap) {
            outcome.timedOut = true;
            break;
        }
        applyDueInputs();
        if (setup.renderFrameSeconds <= 0.0) {
            // A leap may land exactly on an input's step, so due inputs are played once more
            // before that step runs.
            if (setup.leapIdleSteps && engine.Leap(leapable()) > 0) applyDueInputs();
            step();
            continue;
        }
        // The time scale is read once per render frame, so a speed change during these steps
        // counts from the next one. The battle may end partway through, in which case the
        // remaining steps are dropped.
        for (int due = accumulator.Advance(setup.renderFrameSeconds, engine.time().timeScale);
             due > 0 && !ended(); --due)
            step();
    }
    outcome.frames = engine.time().frameCount - firstFrame;
    outcome.gameSeconds = engine.time().time - start;
    outcome.turns = battle->usedTurnAll;
    outcome.effectLandings = battle->effectLandings.entries();
    // A won stage is recorded; an adventure run counts as won when its first stage was.
    outcome.won = !outcome.timedOut &&
                  UserBattleModeDatabase::Inst().GetBattleModeClearedStageNum(setup.mode) >= setup.stage;
    // Without a current stage, the one asked for is reported.
    outcome.endStage = battle->curStageData ? battle->curStageData->stageNum : setup.stage;
    // Copied by value before the stage is cleared, so the run no longer depends on the recorder.
    run.record = battle->recorder.record();
    battle->ClearBattleStage();
    return run;
}

}  // namespace

BattleModeView* BeginBattle(Engine& engine, const std::string& contentRoot, const BattleSetup& setup) {
    LoadTables(contentRoot);
    // Looked up before FreshPlayer, so a stage that does not exist throws without wiping the
    // player's data.
    const StageData& stage = FindStage(setup.mode, setup.stage);
    FreshPlayer(setup);
    return Begin(engine, &stage, setup);
}

BattleRun RunBattle(const std::string& contentRoot, const BattleSetup& setup) {
    LoadTables(contentRoot);
    const StageData& stage = FindStage(setup.mode, setup.stage);
    // LoadTables may run an engine of its own, which is gone by the time this one is made.
    HeadlessEngine engine(EngineOptions(contentRoot, setup.seed));
    FreshPlayer(setup);
    return PlayOn(engine, &stage, setup);
}

BattleOutcome PlayBattleWithThePlayer(const std::string& contentRoot, BattleModeType mode, int stageNum,
                                      uint64_t seed) {
    LoadTables(contentRoot);
    const StageData& stage = FindStage(mode, stageNum);
    HeadlessEngine engine(EngineOptions(contentRoot, seed));
    BattleSetup setup;
    setup.mode = mode;
    setup.stage = stageNum;
    setup.seed = seed;
    // FreshPlayer is not called, so the setup's deck, relics and speed and automatic play settings
    // go unused; the player's own apply.
    return PlayOn(engine, &stage, setup).outcome;
}

BattleOutcome PlayBattle(const std::string& contentRoot, BattleModeType mode, int stageNum,
                         const std::vector<PlacedCharacter>& deck, uint64_t seed) {
    BattleSetup setup;
    setup.mode = mode;
    setup.stage = stageNum;
    setup.seed = seed;
    // The position in the list is the deck slot: the third entry goes to slot 2.
    for (size_t slot = 0; slot < deck.size(); ++slot)
        setup.deck.push_back(
            {static_cast<int>(slot), deck[slot].idx, deck[slot].level, deck[slot].upgrade, 0, {}});
    return RunBattle(contentRoot, setup).outcome;
}

}  // namespace ravenmark::simulation
