/*
 * Runs battles without a display by stepping a headless engine frame by frame until the battle
 * reports its end or the frame cap is reached. PlayBattle first builds a fresh player under a
 * short-lived engine, then hands over to PlayBattleWithThePlayer, which builds the scene, runs the
 * loop and reads the outcome. The player databases and loaded tables are process-wide singletons,
 * so they carry over from one engine to the next, and a battle starts from whatever the last one
 * left unless they are reset.
 */
#include "battle/simulation/BattleSimulation.h"

#include <stdexcept>

#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/BattleScene.h"
#include "battle/EffectResources.h"
#include "battle/behaviours/SkillLibrary.h"
#include "data/localization/LocalizationDataTable.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::simulation {
namespace {

// Every step is a sixtieth of a second, and the cap below counts these same steps: 60 * 60 * 30 =
// 108000 frames.
constexpr float kFrame = 1.0f / 60.0f;
// Thirty minutes of game time: far beyond any stage's turn limit.
constexpr uint64_t kFrameCap = 60ull * 60 * 30;

HeadlessOptions EngineOptions(const std::string& contentRoot, uint64_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    // An empty root keeps the default folder of HeadlessOptions.
    if (!contentRoot.empty()) options.contentRoot = contentRoot;
    return options;
}

void FreshPlayer(BattleModeType mode, const std::vector<PlacedCharacter>& deck) {
    StartFirstRunPlayer();
    if (deck.empty()) return;
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedDeckNum(mode);
    // Every slot is emptied first; otherwise a deck of two would still fight beside first-run
    // characters in the remaining slots.
    for (int slot = 0; slot < UserCharacterDatabase::DeckSlotCount; ++slot)
        roster.UnplacementCharacter(deckNum, slot);
    for (size_t slot = 0; slot < deck.size(); ++slot) {
        UserCharacterData& record = roster.AddNewCharacter(deck[slot].idx);
        record.level = deck[slot].level;
        record.upgrade = deck[slot].upgrade;
        // The roster places a character by its uid, so the record has to be added before it can be
        // placed.
        roster.PlacementCharacter(deckNum, static_cast<int>(slot), record.uid);
    }
}

}  // namespace

void StartFirstRunPlayer() {
    UserInfoDatabase::ResetInstance();
    UserCharacterDatabase::ResetInstance();
    UserInventoryDatabase::ResetInstance();
    UserBattleModeDatabase::ResetInstance();
    // Both settings live in the database just reset, so they must be set after the reset or they
    // would be lost.
    UserInfoDatabase::Inst().manualAutoBattle = true;
    UserInfoDatabase::Inst().autoBattle = true;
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
    // Set last, so that when a table throws, the next call tries the loading again instead of
    // running on half the tables.
    loaded = true;
}

BattleOutcome PlayBattle(const std::string& contentRoot, BattleModeType mode, int stageNum,
                         const std::vector<PlacedCharacter>& deck, uint64_t seed) {
    LoadTables(contentRoot);
    {
        // The block ends this engine before the battle creates its own; the player it set up stays
        // in the singletons.
        HeadlessEngine setUp(EngineOptions(contentRoot, seed));  // the player's operations need an engine
        FreshPlayer(mode, deck);
    }
    return PlayBattleWithThePlayer(contentRoot, mode, stageNum, seed);
}

BattleOutcome PlayBattleWithThePlayer(const std::string& contentRoot, BattleModeType mode, int stageNum,
                                      uint64_t seed) {
    LoadTables(contentRoot);
    const StageData* stage = BattleStageDatabaseResourcesLoad::Inst().FindStageData(mode, stageNum);
    // An unknown stage is refused before an engine or scene is built.
    if (!stage) throw std::invalid_argument("no stage " + std::to_string(stageNum) + " in this mode");

    HeadlessEngine engine(EngineOptions(contentRoot, seed));
    Scene& scene = engine.scene();
    scene.CreateObject("ObjectPool")->AddComponent<ObjectPool>();
    scene.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    scene.CreateObject("EffectResources")->AddComponent<EffectResources>()->LoadFromContent();
    BattleModeView* battle = BuildBattleScene(scene);
    engine.Frame(kFrame);  // the scene starts

    // Time and frame count are taken after the start-up frame, so neither gameSeconds nor frames
    // includes it.
    const double start = engine.time().time;
    const uint64_t firstFrame = engine.time().frameCount;
    battle->InitBattleStage(mode, stage);
    BattleOutcome outcome;
    // A turn lasts many frames and ends with its gauge at its overflow, so a new
    // holder of the turn between two frames is one new turn.
    const BaseCharacter* lastTurnHolder = nullptr;
    while (battle->curBattleStateType != BattleModeView::BattleStateType::BattleEnd) {
        if (engine.time().frameCount - firstFrame >= kFrameCap) {
            // A timed-out battle is reported as not won, whatever the stage progress says.
            outcome.timedOut = true;
            break;
        }
        engine.Frame(kFrame);
        const BaseCharacter* holder = battle->curTurnOnCharacter;
        // Only a change of holder counts. If enemy A holds the turn for three frames, nobody for
        // one, and then A again, that makes two enemy turns, because the gap sets the last holder
        // to null.
        if (holder && holder != lastTurnHolder && !holder->isAlly) ++outcome.enemyTurns;
        lastTurnHolder = holder;
    }
    outcome.frames = engine.time().frameCount - firstFrame;
    outcome.gameSeconds = engine.time().time - start;
    outcome.turns = battle->usedTurnAll;
    // A won stage is recorded; an adventure run counts as won when its first stage was.
    outcome.won =
        !outcome.timedOut && UserBattleModeDatabase::Inst().GetBattleModeClearedStageNum(mode) >= stageNum;
    // The end stage is read before ClearBattleStage, while the battle still stands as it ended;
    // without a current stage the requested number is used.
    outcome.endStage = battle->curStageData ? battle->curStageData->stageNum : stageNum;
    battle->ClearBattleStage();
    return outcome;
}

}  // namespace ravenmark::simulation
