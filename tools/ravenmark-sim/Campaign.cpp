#include "tools/ravenmark-sim/Campaign.h"

#include <algorithm>

#include "battle/simulation/BattleSimulation.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "tools/ravenmark-sim/CampaignPolicy.h"

namespace ravenmark::sim {
namespace {

constexpr int kRetreatLosses = 5;
constexpr int kRetreatMost = 4;

// All four databases, to try a mode and put everything back afterwards.
struct PlayerCopy {
    // The member initialisers copy the databases at the moment a PlayerCopy is constructed, so it
    // must be created before the first change that is to be undone.
    UserInfoDatabase info = UserInfoDatabase::Inst();
    UserCharacterDatabase roster = UserCharacterDatabase::Inst();
    UserInventoryDatabase inventory = UserInventoryDatabase::Inst();
    UserBattleModeDatabase progress = UserBattleModeDatabase::Inst();

    // Assigns into the existing singletons and leaves the copy untouched, so one PlayerCopy can
    // restore the same state after every trial.
    void Restore() const {
        UserInfoDatabase::Inst() = info;
        UserCharacterDatabase::Inst() = roster;
        UserInventoryDatabase::Inst() = inventory;
        UserBattleModeDatabase::Inst() = progress;
    }
};

int Cleared(BattleModeType mode) {
    return UserBattleModeDatabase::Inst().GetBattleModeClearedStageNum(mode);
}

CampaignSample Sample(int battle) {
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    CampaignSample sample;
    sample.battle = battle;
    sample.cleared = Cleared(BattleModeType::Adventure);
    sample.deckPower = DeckPower(BattleModeType::Adventure);
    sample.coin = info.GetMoneyPoint(MoneyType::Coin);
    sample.characterStones = info.GetMoneyPoint(MoneyType::LegendCharacterStone);
    sample.equipmentStones = info.GetMoneyPoint(MoneyType::LegendEquipmentStone);
    // Adds up all scroll kinds numbered from 0 through RelicsScroll; a kind numbered after it
    // would not be counted.
    for (int scroll = 0; scroll <= static_cast<int>(LootScrollType::RelicsScroll); ++scroll)
        sample.scrolls += info.GetScrollPoint(static_cast<LootScrollType>(scroll));
    return sample;
}

// The mode's first stage, fought `trials` times by what the campaign holds now;
// nothing of it is kept.
ModeOpening TryModeOpening(const CampaignSettings& settings, BattleModeType mode, int atBattle,
                           RandomSource& random) {
    // The trial count is stored beside the wins so that a summary can add up both over several
    // runs.
    ModeOpening opening{mode, atBattle, settings.openingTrials, 0};
    const PlayerCopy before;
    for (int trial = 0; trial < settings.openingTrials; ++trial) {
        // The spending is part of the trial and is undone with it, but the random source is not
        // rewound: later trials, and the campaign after them, go on from wherever the draws have
        // got to.
        SpendBetweenBattles(mode, random);
        // The battle seed depends on the campaign seed and the trial number, so each trial fights
        // a different battle and the same settings repeat them all.
        simulation::PlayBattleWithThePlayer(settings.contentRoot, mode, 1,
                                            settings.seed * 7919 + static_cast<uint64_t>(trial) + 1000003);
        // The win is read from the progress database, so this has to come before Restore.
        if (Cleared(mode) >= 1) ++opening.wins;
        before.Restore();
    }
    return opening;
}

}  // namespace

const std::vector<ModeThreshold>& ModeThresholds() {
    // Built once and returned by reference; the openings in the campaign summary follow this
    // order.
    static const std::vector<ModeThreshold> thresholds = {{BattleModeType::MiddleEarth, 9},
                                                          {BattleModeType::Boss, 19},
                                                          {BattleModeType::Dungeon, 29},
                                                          {BattleModeType::SpiritEarth, 59},
                                                          {BattleModeType::Devildom, 79}};
    return thresholds;
}

CampaignRun RunCampaign(const CampaignSettings& settings) {
    simulation::LoadTables(settings.contentRoot);
    // Between battles the player's operations run on an engine of their own, as the screens' would.
    HeadlessOptions engineOptions;
    engineOptions.seed = settings.seed;
    if (!settings.contentRoot.empty()) engineOptions.contentRoot = settings.contentRoot;
    HeadlessEngine engine(engineOptions);
    const int lastStage =
        BattleStageDatabaseResourcesLoad::Inst().GetLastStageNumber(BattleModeType::Adventure);
    simulation::StartFirstRunPlayer();
    SeededRandom random(settings.seed);

    CampaignRun run;
    for (int stage = 1; stage <= lastStage; ++stage)
        run.stages.push_back({stage});
    std::vector<bool> tried(static_cast<size_t>(lastStage) + 1, false);
    int lossesAtTheFrontier = 0;  // in a row
    int lastClearBattle = 0;
    while (run.battles < settings.battleCap && Cleared(BattleModeType::Adventure) < lastStage) {
        SpendBetweenBattles(BattleModeType::Adventure, random);
        const int before = Cleared(BattleModeType::Adventure);
        const int frontier = before + 1;
        const double power = DeckPower(BattleModeType::Adventure);
        const double level = DeckLevel(BattleModeType::Adventure);
        // After a loss at the frontier the next battle starts one stage earlier: the stage
        // already won pays again, and Adventure goes on into the frontier. Every
        // kRetreatLosses losses in a row it starts one more stage back, up to
        // kRetreatMost, so a deck that keeps falling farms where it still wins.
        const int retreat =
            lossesAtTheFrontier == 0 ? 0 : std::min(kRetreatMost, 1 + lossesAtTheFrontier / kRetreatLosses);
        const int start = std::max(1, frontier - retreat);
        ++run.battles;
        const simulation::BattleOutcome outcome =
            simulation::PlayBattleWithThePlayer(settings.contentRoot, BattleModeType::Adventure, start,
                                                settings.seed * 1000003 + static_cast<uint64_t>(run.battles));
        const int after = Cleared(BattleModeType::Adventure);
        // Every stage this battle reached for the first time: the ones it cleared and the one it ended on.
        for (int stage = frontier; stage <= std::min(outcome.endStage, lastStage); ++stage) {
            if (tried[stage]) continue;
            tried[stage] = true;
            run.stages[stage - 1].firstTryWon = stage <= after;
            run.stages[stage - 1].deckPowerAtFirstTry = power;
            run.stages[stage - 1].deckLevelAtFirstTry = level;
        }
        for (int stage = frontier; stage <= after; ++stage) {
            run.stages[stage - 1].clearedAtBattle = run.battles;
            run.stages[stage - 1].battles = std::max(1, run.battles - lastClearBattle);
            lastClearBattle = run.battles;
        }
        lossesAtTheFrontier = after < frontier ? lossesAtTheFrontier + 1 : 0;
        run.samples.push_back(Sample(run.battles));
        for (const ModeThreshold& threshold : ModeThresholds())
            if (before < threshold.clearedAdventureStages && after >= threshold.clearedAdventureStages)
                run.openings.push_back(TryModeOpening(settings, threshold.mode, run.battles, random));
    }
    run.finished = Cleared(BattleModeType::Adventure) >= lastStage;
    return run;
}

}  // namespace ravenmark::sim
