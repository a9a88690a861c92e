#pragma once
// What several campaign runs add up to, and its three forms: text lines, one
// JSON object, and a self-contained HTML page with SVG charts for designers.
#include <ostream>
#include <vector>

#include "tools/ravenmark-sim/Campaign.h"

namespace ravenmark::sim {

struct CampaignStageSummary {
    int stage = 0;
    double battlesMedian = 0;    // over the runs that cleared it
    double battlesMean = 0;      // the same runs: where the few who stall spend their battles
    double firstTryWinRate = 0;  // share of runs whose first try of it won
    double deckPowerMedian = 0;
    double deckLevelMedian = 0;  // the mean level of the deck at the first try
    double clearedAtMedian = 0;  // battles from the start until it was cleared
    int runsCleared = 0;
};

// Stages first … last taken together. One battle often clears several stages,
// and each of those counts one battle, so a single stage's count reads 1
// before every stage that stops the deck; over a block of stages the battles
// add up to what the stretch really costs.
struct CampaignBlockSummary {
    int first = 0, last = 0;
    double battlesMedian = 0;  // from clearing the stage before `first` to clearing `last`
    int runsCleared = 0;
};

struct ModeOpeningSummary {
    BattleModeType mode = BattleModeType::None;
    int runs = 0;  // runs that opened the mode
    int trials = 0, wins = 0;
    double atBattleMedian = 0;
};

struct CampaignSummary {
    int runs = 0, finishedRuns = 0;
    double battlesMedian = 0;   // to the last Adventure stage, over finished runs
    double worstStepRatio = 0;  // the largest battles(s) / battles(s - 1) of the medians
    int worstStepStage = 0;
    std::vector<CampaignStageSummary> stages;
    std::vector<CampaignBlockSummary> blocks;  // kBlockStages stages each
    double worstBlockStepRatio = 0;            // the largest battles(b) / battles(b - 1) of the medians
    int worstBlockStepFirst = 0;               // the first stage of that block
    std::vector<ModeOpeningSummary> openings;
    std::vector<CampaignSample> medianRunSamples;  // the run whose length is the median
};

constexpr int kBlockStages = 5;

CampaignSummary Summarise(const std::vector<CampaignRun>& runs);

void WriteCampaignText(std::ostream& out, const CampaignSummary& summary);
void WriteCampaignJson(std::ostream& out, const CampaignSummary& summary, uint64_t seed);
void WriteCampaignHtml(std::ostream& out, const CampaignSummary& summary, uint64_t seed);

}  // namespace ravenmark::sim
