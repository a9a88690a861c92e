#include "battle/simulation/BattleSimulation.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/BattleScene.h"
#include "battle/EffectResources.h"
#include "battle/behaviours/SkillLibrary.h"
#include "battle/replay/ReplayInputs.h"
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
    if (!contentRoot.empty()) options.contentRoot = contentRoot;
    return options;
}

void FreshPlayer(const BattleSetup& setup) {
    StartFirstRunPlayer();
    UserInfoDatabase& settings = UserInfoDatabase::Inst();
    settings.manualAutoBattle = setup.autoBattle;
    settings.autoBattle = setup.autoBattle;
    settings.speedx2 = setup.speedx2;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const int relicDeck = UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(setup.mode);
    for (const replay::RecordedRelic& relic : setup.relics) {
        inventory.AddRelic(relic.idx, relic.count);
        inventory.PlacementRelic(relicDeck, relic.slot, relic.idx);
    }
    if (setup.deck.empty()) return;
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedDeckNum(setup.mode);
    for (int slot = 0; slot < UserCharacterDatabase::DeckSlotCount; ++slot)
        roster.UnplacementCharacter(deckNum, slot);
    for (const replay::RecordedAlly& ally : setup.deck) {
        UserCharacterData& record = roster.AddNewCharacter(ally.idx);
        record.level = ally.level;
        record.upgrade = ally.upgrade;
        record.transcendence = ally.transcendence;
        for (const replay::RecordedEquipment& worn : ally.equipment) {
            UserInventoryDatabase::UserEquipmentData& piece = inventory.AddEquipment(worn.idx);
            piece.upgrade = worn.upgrade;
            piece.equipedCharacterUId = record.uid;
            record.equipedEquipments[worn.slot] = piece.uid;
        }
        roster.PlacementCharacter(deckNum, ally.slot, record.uid);
    }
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
    loaded = true;
}

namespace {

const StageData& FindStage(BattleModeType mode, int stageNum) {
    const StageData* stage = BattleStageDatabaseResourcesLoad::Inst().FindStageData(mode, stageNum);
    if (!stage) throw std::invalid_argument("no stage " + std::to_string(stageNum) + " in this mode");
    return *stage;
}

// The library of visual templates, read from the content by the first battle
// of the process; later battles share its templates, which live outside every
// scene and are only ever copied.
void AddEffectLibrary(Scene& scene) {
    static std::vector<std::shared_ptr<GameObject>> maintain, display;
    static bool read = false;
    EffectResources* library = scene.CreateObject("EffectResources")->AddComponent<EffectResources>();
    if (!read) {
        library->LoadFromContent();
        maintain = library->maintainEffects;
        display = library->displayEffects;
        read = true;
        return;
    }
    library->maintainEffects = maintain;
    library->displayEffects = display;
}

// Plays the stage with the player data as they stand on `engine`.
BattleRun PlayOn(HeadlessEngine& engine, const StageData* stage, const BattleSetup& setup) {
    Scene& scene = engine.scene();
    scene.CreateObject("ObjectPool")->AddComponent<ObjectPool>();
    scene.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    AddEffectLibrary(scene);
    BattleModeView* battle = BuildBattleScene(scene);
    if (setup.beforeStart) setup.beforeStart(scene);
    engine.Step();  // the scene starts

    const double start = engine.time().time;
    const uint64_t firstFrame = engine.time().frameCount;
    battle->seedForNextBattle = setup.seed;
    battle->InitBattleStage(setup.mode, stage);
    BattleRun run;
    BattleOutcome& outcome = run.outcome;
    size_t nextInput = 0;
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
                ++outcome.allyTurns[static_cast<size_t>(holder->placeNum)];
            }
        }
        lastTurnHolder = holder;
    };
    // An input comes between steps, as a press does on the desktop.
    const auto applyDueInputs = [&] {
        const uint64_t at = battle->recorder.StepAt(engine.time().frameCount);
        while (nextInput < setup.inputs.size() && setup.inputs[nextInput].step <= at)
            replay::ApplyInput(*battle, setup.inputs[nextInput++]);
    };
    // A leap lands at the latest on the next input's step, and leaves the
    // frame cap's last step to be played.
    const auto leapable = [&]() -> uint64_t {
        const uint64_t played = engine.time().frameCount - firstFrame;
        uint64_t most = kFrameCap - played - 1;
        if (nextInput < setup.inputs.size()) {
            const uint64_t at = battle->recorder.StepAt(engine.time().frameCount);
            most = std::min(most, setup.inputs[nextInput].step - std::min(at, setup.inputs[nextInput].step));
        }
        return most;
    };
    while (!ended()) {
        if (engine.time().frameCount - firstFrame >= kFrameCap) {
            outcome.timedOut = true;
            break;
        }
        applyDueInputs();
        if (setup.renderFrameSeconds <= 0.0) {
            if (setup.leapIdleSteps && engine.Leap(leapable()) > 0) applyDueInputs();
            step();
            continue;
        }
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
    outcome.endStage = battle->curStageData ? battle->curStageData->stageNum : setup.stage;
    run.record = battle->recorder.record();
    battle->ClearBattleStage();
    return run;
}

}  // namespace

BattleRun RunBattle(const std::string& contentRoot, const BattleSetup& setup) {
    LoadTables(contentRoot);
    const StageData& stage = FindStage(setup.mode, setup.stage);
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
    return PlayOn(engine, &stage, setup).outcome;
}

BattleOutcome PlayBattle(const std::string& contentRoot, BattleModeType mode, int stageNum,
                         const std::vector<PlacedCharacter>& deck, uint64_t seed) {
    BattleSetup setup;
    setup.mode = mode;
    setup.stage = stageNum;
    setup.seed = seed;
    for (size_t slot = 0; slot < deck.size(); ++slot)
        setup.deck.push_back(
            {static_cast<int>(slot), deck[slot].idx, deck[slot].level, deck[slot].upgrade, 0, {}});
    return RunBattle(contentRoot, setup).outcome;
}

}  // namespace ravenmark::simulation
