/*
 * Condenses a set of campaign runs into one summary and writes it as a text table, as JSON or as
 * an HTML page with charts. Summarise goes through the runs stage by stage, then by blocks of
 * stages and by mode, and takes medians over the runs that have a value. The three writers read
 * only the finished summary, so they show the same figures and do not depend on each other. A
 * median of 0 stands for no data, and the step ratios pass over it.
 */
#include "tools/ravenmark-sim/CampaignReport.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/BattleModeNames.h"
#include "tools/ravenmark-sim/SvgChart.h"

namespace ravenmark::sim {
namespace {

// Takes its own copy because it sorts. An odd count gives the middle value and an even count the
// mean of the middle two: 1, 3, 4, 10 gives 3.5. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The format must hold exactly one floating-point conversion, such as %.1f, and may add a literal
// %%. Text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Blocks of kBlockStages stages, the last one possibly shorter.
void SummariseBlocks(const std::vector<CampaignRun>& runs, CampaignSummary& summary) {
    // Needs at least one run, which Summarise makes sure of, and takes the first run's stage count
    // as that of every run.
    const int stages = static_cast<int>(runs[0].stages.size());
    for (int first = 1; first <= stages; first += kBlockStages) {
        CampaignBlockSummary block;
        block.first = first;
        // With blocks of 10 and 45 stages, the last block is 41 to 45.
        block.last = std::min(stages, first + kBlockStages - 1);
        std::vector<double> battles;
        for (const CampaignRun& run : runs) {
            // Stage n sits at index n - 1. A 0 here means the run did not clear the block's last
            // stage, so it has no cost for this block and is left out of the median.
            const int end = run.stages[block.last - 1].clearedAtBattle;
            if (end == 0) continue;
            // The block starts where the stage before it was cleared, at index first - 2, or at
            // battle 0 for the first block. If stage 10 fell at battle 40 and stage 20 at battle
            // 65, the block 11 to 20 cost 25 battles.
            const int start = first == 1 ? 0 : run.stages[first - 2].clearedAtBattle;
            battles.push_back(end - start);
        }
        block.runsCleared = static_cast<int>(battles.size());
        block.battlesMedian = Median(battles);
        // A step needs a positive median on both sides, which also rules out a division by 0.
        // Medians of 20 and then 50 make a ratio of 2.5.
        if (!summary.blocks.empty() && summary.blocks.back().battlesMedian > 0 && block.battlesMedian > 0) {
            const double ratio = block.battlesMedian / summary.blocks.back().battlesMedian;
            // The strict comparison keeps the earliest block when two steps are equally large.
            if (ratio > summary.worstBlockStepRatio) {
                summary.worstBlockStepRatio = ratio;
                summary.worstBlockStepFirst = block.first;
            }
        }
        summary.blocks.push_back(block);
    }
}

}  // namespace

// Expects every run to hold the same stages, since the first run's count is used to index them
// all. Without runs it returns a summary that has no stages, blocks or openings.
CampaignSummary Summarise(const std::vector<CampaignRun>& runs) {
    CampaignSummary summary;
    summary.runs = static_cast<int>(runs.size());
    if (runs.empty()) return summary;
    std::vector<double> totals;
    std::vector<std::pair<int, size_t>> lengths;
    for (size_t r = 0; r < runs.size(); ++r) {
        // The median length covers finished runs alone, because the battle count of a run that
        // stopped early does not say how long it would have taken.
        if (runs[r].finished) {
            ++summary.finishedRuns;
            totals.push_back(runs[r].battles);
        }
        // An unfinished run gets a key larger than a real battle count, so it sorts behind the
        // finished ones. Equal keys fall back on the run's index, which keeps the choice
        // repeatable.
        lengths.emplace_back(runs[r].finished ? runs[r].battles : 1 << 30, r);
    }
    summary.battlesMedian = Median(totals);
    std::sort(lengths.begin(), lengths.end());
    // The curves over time come from one real run, not from a mix of several. Lengths 900,
    // unfinished and 700 sort to 700, 900, unfinished, and the run with 900 is taken. An even
    // count takes the upper of the middle two, and if more than half are unfinished, an unfinished
    // run is shown.
    summary.medianRunSamples = runs[lengths[lengths.size() / 2].second].samples;

    for (size_t s = 0; s < runs[0].stages.size(); ++s) {
        CampaignStageSummary stage;
        stage.stage = static_cast<int>(s) + 1;
        std::vector<double> battles, powers, levels, clearedAt;
        int firstWins = 0;
        for (const CampaignRun& run : runs) {
            const CampaignStage& record = run.stages[s];
            // Battle counts come only from runs that cleared the stage, so late stages may rest on
            // few runs; runsCleared tells how many.
            if (record.clearedAtBattle > 0) {
                battles.push_back(record.battles);
                clearedAt.push_back(record.clearedAtBattle);
                ++stage.runsCleared;
            }
            // A power or level of 0 is what a record holds before the stage is first tried, so it
            // must not pull the median down.
            if (record.deckPowerAtFirstTry > 0) powers.push_back(record.deckPowerAtFirstTry);
            if (record.deckLevelAtFirstTry > 0) levels.push_back(record.deckLevelAtFirstTry);
            firstWins += record.firstTryWon ? 1 : 0;
        }
        stage.battlesMedian = Median(battles);
        // Each value is divided before it is added. With no values the loop does not run, so the
        // mean keeps its initial value and nothing is divided by 0.
        for (double b : battles)
            stage.battlesMean += b / static_cast<double>(battles.size());
        stage.deckPowerMedian = Median(powers);
        stage.deckLevelMedian = Median(levels);
        stage.clearedAtMedian = Median(clearedAt);
        // Divides by all runs, not just those that reached the stage: 6 first-try wins among 10
        // runs give 0.6 even if two runs never got there.
        stage.firstTryWinRate = static_cast<double>(firstWins) / static_cast<double>(runs.size());
        // The current stage is added to the summary further down, so back() is still the stage
        // before. As with blocks, a median of 0 on either side means there is no step to measure.
        if (s > 0 && summary.stages.back().battlesMedian > 0 && stage.battlesMedian > 0) {
            const double ratio = stage.battlesMedian / summary.stages.back().battlesMedian;
            if (ratio > summary.worstStepRatio) {
                summary.worstStepRatio = ratio;
                summary.worstStepStage = stage.stage;
            }
        }
        // Must stay after the comparison above, which relies on the last entry being the previous
        // stage.
        summary.stages.push_back(stage);
    }
    SummariseBlocks(runs, summary);

    // Each threshold gets an entry even when no run opened the mode. Its counts then add up to
    // nothing, and the text output shows it as never opened.
    for (const ModeThreshold& threshold : ModeThresholds()) {
        ModeOpeningSummary opening;
        opening.mode = threshold.mode;
        std::vector<double> at;
        for (const CampaignRun& run : runs)
            for (const ModeOpening& o : run.openings)
                if (o.mode == threshold.mode) {
                    // Trials and wins are pooled over the runs: three runs with 20 trials each
                    // make one rate out of 60. The battle at which the mode opened is kept per run
                    // for the median.
                    ++opening.runs;
                    opening.trials += o.trials;
                    opening.wins += o.wins;
                    at.push_back(o.atBattle);
                }
        opening.atBattleMedian = Median(at);
        summary.openings.push_back(opening);
    }
    return summary;
}

// Writes one line per stage, then one per mode, then the totals and the largest steps for single
// stages and for blocks.
void WriteCampaignText(std::ostream& out, const CampaignSummary& summary) {
    out << "stage  battles  first-try wins  deck power  deck level  cleared after\n";
    for (const CampaignStageSummary& s : summary.stages) {
        char line[160];
        // The column widths match the header line above, so a change to one needs the same change
        // in the other. The win rate is a fraction in the summary and becomes a percentage here.
        std::snprintf(line, sizeof line, "%5d  %7.1f  %13.0f%%  %10.0f  %10.1f  %13.0f\n", s.stage,
                      s.battlesMedian, 100.0 * s.firstTryWinRate, s.deckPowerMedian, s.deckLevelMedian,
                      s.clearedAtMedian);
        out << line;
    }
    for (const ModeOpeningSummary& o : summary.openings) {
        out << BattleModeName(o.mode) << " stage 1 when it opens: ";
        // Leaves before the percentage below, which divides by the number of trials.
        if (o.trials == 0) {
            out << "never opened\n";
            continue;
        }
        // The factor 100.0 comes first and makes the whole expression floating point; 7 wins of 20
        // give 35 and not an integer division's 0.
        out << o.wins << "/" << o.trials << " won (" << Format("%.0f", 100.0 * o.wins / o.trials)
            << "%), opened after " << Format("%.0f", o.atBattleMedian) << " battles (median of " << o.runs
            << " runs)\n";
    }
    out << summary.finishedRuns << "/" << summary.runs << " runs cleared the last Adventure stage";
    // With no finished run the median would be a meaningless 0, so the phrase is left out.
    if (summary.finishedRuns) out << " in " << Format("%.0f", summary.battlesMedian) << " battles (median)";
    out << "; the largest step: stage " << summary.worstStepStage << " needs "
        << Format("%.2f", summary.worstStepRatio) << "x the battles of the stage before\n";
    out << "battles per " << kBlockStages << " stages (median):";
    for (const CampaignBlockSummary& b : summary.blocks)
        out << " " << b.first << "-" << b.last << ": " << Format("%.0f", b.battlesMedian);
    out << "; the largest step: stages " << summary.worstBlockStepFirst << "-"
        << summary.worstBlockStepFirst + kBlockStages - 1 << " need "
        << Format("%.2f", summary.worstBlockStepRatio) << "x the battles of the block before\n";
}

// The key names are what a program reading this output depends on. Rates stay fractions from 0 to
// 1 here, unlike the percentages of the text and the page, and the samples over time are not
// included.
void WriteCampaignJson(std::ostream& out, const CampaignSummary& summary, uint64_t seed) {
    nlohmann::json json;
    json["seed"] = seed;
    json["runs"] = summary.runs;
    json["finished_runs"] = summary.finishedRuns;
    json["battles_median"] = summary.battlesMedian;
    json["worst_step_ratio"] = summary.worstStepRatio;
    json["worst_step_stage"] = summary.worstStepStage;
    // Set explicitly so that a summary without stages gives an empty list instead of null; the
    // blocks and openings below do the same.
    json["stages"] = nlohmann::json::array();
    for (const CampaignStageSummary& s : summary.stages)
        json["stages"].push_back({{"stage", s.stage},
                                  {"battles_median", s.battlesMedian},
                                  {"first_try_win_rate", s.firstTryWinRate},
                                  {"battles_mean", s.battlesMean},
                                  {"deck_power_median", s.deckPowerMedian},
                                  {"deck_level_median", s.deckLevelMedian},
                                  {"cleared_after_median", s.clearedAtMedian},
                                  {"runs_cleared", s.runsCleared}});
    json["blocks"] = nlohmann::json::array();
    for (const CampaignBlockSummary& b : summary.blocks)
        json["blocks"].push_back({{"first_stage", b.first},
                                  {"last_stage", b.last},
                                  {"battles_median", b.battlesMedian},
                                  {"runs_cleared", b.runsCleared}});
    json["worst_block_step_ratio"] = summary.worstBlockStepRatio;
    json["worst_block_step_first_stage"] = summary.worstBlockStepFirst;
    json["mode_openings"] = nlohmann::json::array();
    // A mode without trials gets a win rate of 0, so a reader has to look at trials to tell it
    // from a mode that lost every battle.
    for (const ModeOpeningSummary& o : summary.openings)
        json["mode_openings"].push_back(
            {{"mode", BattleModeName(o.mode)},
             {"runs", o.runs},
             {"trials", o.trials},
             {"wins", o.wins},
             {"win_rate", o.trials ? static_cast<double>(o.wins) / o.trials : 0.0},
             {"at_battle_median", o.atBattleMedian}});
    // The json type keeps its keys sorted by name, so the output does not follow the order of the
    // assignments above.
    out << json.dump(2) << "\n";
}

// Builds one page with its style and charts written inline. The numbers are first copied into
// parallel lists, because the charts take x and y values separately; entry i of each stage list
// belongs to the same stage.
void WriteCampaignHtml(std::ostream& out, const CampaignSummary& summary, uint64_t seed) {
    std::vector<double> battles, battlesMean, winRates, powers, levels;
    for (const CampaignStageSummary& s : summary.stages) {
        battles.push_back(s.battlesMedian);
        battlesMean.push_back(s.battlesMean);
        // Scaled to a percentage to fit the 0 to 100 axis of the win rate chart.
        winRates.push_back(100.0 * s.firstTryWinRate);
        powers.push_back(s.deckPowerMedian);
        levels.push_back(s.deckLevelMedian);
    }
    std::vector<double> at, coins, characterStones, equipmentStones, scrolls, cleared;
    // These lists follow the single run picked in Summarise, so their x axis is that run's battle
    // number and not a stage.
    for (const CampaignSample& sample : summary.medianRunSamples) {
        at.push_back(sample.battle);
        coins.push_back(static_cast<double>(sample.coin));
        characterStones.push_back(static_cast<double>(sample.characterStones));
        equipmentStones.push_back(static_cast<double>(sample.equipmentStones));
        scrolls.push_back(static_cast<double>(sample.scrolls));
        cleared.push_back(sample.cleared);
    }
    std::vector<double> stageNumbers;
    for (const CampaignStageSummary& s : summary.stages)
        stageNumbers.push_back(s.stage);

    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<title>Ravenmark campaign</title><style>"
           "body{font-family:sans-serif;margin:24px;background:#fafafa;color:#222}"
           "h1{font-size:22px}h2{font-size:17px;margin-top:28px}"
           "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:3px 8px;"
           "text-align:right}svg{background:#fff;border:1px solid #ddd}</style></head><body>\n";
    out << "<h1>Campaign: " << summary.runs << " simulated players, seed " << seed << "</h1>\n<p>"
        << summary.finishedRuns << " of " << summary.runs << " cleared Adventure stage "
        << summary.stages.size();
    // As in the text output, the median is mentioned only when some run finished.
    if (summary.finishedRuns)
        out << " after a median of " << Format("%.0f", summary.battlesMedian) << " battles";
    out << ". The largest step is stage " << summary.worstStepStage << " with "
        << Format("%.2f", summary.worstStepRatio) << "&times; the battles of the stage before.</p>\n";

    out << "<h2>Battles per stage (median, and the mean)</h2>\n<p>The bars are the median player's battles "
           "from clearing the stage before to clearing this one; the line is the mean, which shows where the "
           "players who stall spend their battles.</p>\n"
        << SvgChart("stage", "battles")
               .Bars(stageNumbers, battles, "#4a7bd0")
               .Line(stageNumbers, battlesMean, "#c0392b", "mean")
               .Svg();
    // A block is drawn at its last stage, so the bar for stages 11 to 20 stands at 20.
    std::vector<double> blockEnds, blockBattles;
    for (const CampaignBlockSummary& b : summary.blocks) {
        blockEnds.push_back(b.last);
        blockBattles.push_back(b.battlesMedian);
    }
    out << "<h2>Battles per " << kBlockStages
        << " stages (median)</h2>\n<p>A battle that wins a stage goes "
           "on into the next, so a strong deck clears several stages in one battle and each of them counts "
           "one; the stage that stops it counts every battle until it falls. Over blocks of "
        << kBlockStages << " stages the count is what the stretch costs: the largest step is stages "
        << summary.worstBlockStepFirst << "&ndash;" << summary.worstBlockStepFirst + kBlockStages - 1
        << " with " << Format("%.2f", summary.worstBlockStepRatio)
        << "&times; the battles of the block before.</p>\n"
        << SvgChart("last stage of the block", "battles").Bars(blockEnds, blockBattles, "#6c5ce7").Svg();
    // The axis is fixed, so charts from different campaigns can be compared by eye.
    out << "<h2>Win rate at the first try (share of players)</h2>\n"
        << SvgChart("stage", "% won")
               .Range(0, 100)
               .Line(stageNumbers, winRates, "#2c9a4b", "first try")
               .Svg();
    out << "<h2>Deck power and the deck's mean level at the first try (median)</h2>\n"
        << SvgChart("stage", "power").Line(stageNumbers, powers, "#b5572a", "deck power").Svg()
        << SvgChart("stage", "mean level").Line(stageNumbers, levels, "#7f8c8d", "deck level").Svg();
    // Coins have a chart of their own, so their scale does not flatten the stones and scrolls,
    // which share the next one.
    out << "<h2>Currencies over time (the median player)</h2>\n"
        << SvgChart("battle", "coins").Line(at, coins, "#d4a017", "Coin").Svg()
        << SvgChart("battle", "held")
               .Line(at, characterStones, "#8e44ad", "LegendCharacterStone")
               .Line(at, equipmentStones, "#16a085", "LegendEquipmentStone")
               .Line(at, scrolls, "#c0392b", "scrolls")
               .Svg();
    out << "<h2>Adventure stages cleared over time (the median player)</h2>\n"
        << SvgChart("battle", "stages cleared").Line(at, cleared, "#34495e", "cleared").Svg();

    out << "<h2>Each mode's first stage when it opens</h2>\n<table><tr><th>mode</th><th>runs</th>"
           "<th>won</th><th>opened after (battles)</th></tr>\n";
    // A dash marks a mode without trials, which avoids both a division by 0 and a misleading 0%.
    for (const ModeOpeningSummary& o : summary.openings) {
        out << "<tr><td>" << BattleModeName(o.mode) << "</td><td>" << o.runs << "</td><td>"
            << (o.trials ? Format("%.0f%%", 100.0 * o.wins / o.trials) : std::string("-")) << "</td><td>"
            << Format("%.0f", o.atBattleMedian) << "</td></tr>\n";
    }
    out << "</table>\n<h2>Stages</h2>\n<table><tr><th>stage</th><th>battles</th><th>first-try wins</th>"
           "<th>deck power</th><th>deck level</th><th>cleared after</th></tr>\n";
    // The table repeats the text output's columns with the same rounding, so the two can be
    // checked against each other.
    for (const CampaignStageSummary& s : summary.stages)
        out << "<tr><td>" << s.stage << "</td><td>" << Format("%.1f", s.battlesMedian) << "</td><td>"
            << Format("%.0f%%", 100.0 * s.firstTryWinRate) << "</td><td>" << Format("%.0f", s.deckPowerMedian)
            << "</td><td>" << Format("%.1f", s.deckLevelMedian) << "</td><td>"
            << Format("%.0f", s.clearedAtMedian) << "</td></tr>\n";
    out << "</table>\n</body></html>\n";
}

}  // namespace ravenmark::sim
