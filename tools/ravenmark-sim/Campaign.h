#pragma once
// The progression simulator's campaign: a simulated player starts from the
// first-run data and plays Adventure in order on automatic play, spending what
// it earns between battles (CampaignPolicy.h).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace ravenmark::sim {

struct CampaignStage {
    int stage = 0;
    int clearedAtBattle = 0;  // the battle (from 1) that cleared it; 0 when never cleared
    int battles = 0;          // battles since the stage before was cleared, at least 1 once cleared
    bool firstTryWon = false;
    double deckPowerAtFirstTry = 0.0;
    double deckLevelAtFirstTry = 0.0;  // the mean level of the placed characters
};

// The player's wealth after a battle.
struct CampaignSample {
    int battle = 0;
    int cleared = 0;  // Adventure stages cleared
    double deckPower = 0.0;
    int64_t coin = 0, characterStones = 0, equipmentStones = 0, scrolls = 0;
};

// How the campaign's deck does in a mode's first stage at the moment the mode opens.
struct ModeOpening {
    BattleModeType mode = BattleModeType::None;
    int atBattle = 0;
    int trials = 0, wins = 0;
};

struct CampaignRun {
    std::vector<CampaignStage> stages;  // every Adventure stage, from 1
    std::vector<CampaignSample> samples;
    std::vector<ModeOpening> openings;
    int battles = 0;
    bool finished = false;  // the last Adventure stage was cleared
};

struct CampaignSettings {
    std::string contentRoot;
    uint64_t seed = 1;
    int battleCap = 3000;    // a run stops there when it has not finished
    int openingTrials = 20;  // battles of a mode's first stage when it opens
};

// Modes open at these counts of cleared Adventure stages.
struct ModeThreshold {
    BattleModeType mode;
    int clearedAdventureStages;
};
const std::vector<ModeThreshold>& ModeThresholds();

// One campaign from a fresh first run; the same settings give the same run.
CampaignRun RunCampaign(const CampaignSettings& settings);

}  // namespace ravenmark::sim
