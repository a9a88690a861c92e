// ravenmark-sim: plays battles automatically, headless in virtual time, and
// reports win rates, turns and battle times per stage. See --help.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "battle/simulation/BattleSimulation.h"
#include "tools/ravenmark-sim/CampaignCommand.h"
#include "tools/ravenmark-sim/CampaignPolicy.h"
#include "tools/ravenmark-sim/DeckCheck.h"
#include "tools/ravenmark-sim/ModeNames.h"
#include "tools/ravenmark-sim/SimOptions.h"

using namespace ravenmark;

namespace {

// Figures of one stage over its runs. The spreads are standard deviations, and turnsP90 is the
// turn count that at least 90% of the runs did not exceed.
struct StageSummary {
    int stage = 0, runs = 0, wins = 0;
    double turnsMean = 0, turnsP90 = 0, turnsSpread = 0, enemyTurnsMean = 0, secondsMean = 0,
           secondsSpread = 0;
};

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}
// Population standard deviation: it divides by n, not n - 1, so a single run gives 0. For 2 and 4
// the mean is 3, the squares sum to 2, and the result is 1.
double Spread(const std::vector<double>& values) {
    const double mean = Mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return values.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(values.size()));
}
// Takes its argument by value because sorting must not reorder the caller's list.
double P90(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest-rank percentile: 10 values give ceil(9) - 1 = 8, the ninth smallest, and 5 values
    // give ceil(4.5) - 1 = 4, the largest. One value gives index 0, so the subtraction never goes
    // below zero once the list is known not to be empty.
    const size_t at = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(values.size()))) - 1;
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    try {
        options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << sim::SimUsage() << sim::PolicyText();
        return 0;
    }
    // The campaign takes over here, before the tables are loaded or the deck is checked, and its
    // result becomes the exit code.
    if (options.campaign) return sim::RunCampaignCommand(options);
    std::vector<simulation::PlacedCharacter> deck;
    for (const auto& entry : options.deck)
        deck.push_back({entry.idx, entry.level, entry.upgrade});

    std::vector<StageSummary> summaries;
    // Totals over all stages, used only for the throughput figures.
    uint64_t frames = 0, battles = 0;
    // The clock starts before the tables are loaded, so loading time lowers the reported
    // throughput. steady_clock is not affected by changes to the system time.
    const auto wallStart = std::chrono::steady_clock::now();
    try {
        // The tables must be loaded before CheckDeck, which looks the characters up in them.
        simulation::LoadTables(options.content);
        sim::CheckDeck(options.deck);
        for (int stage = options.firstStage; stage <= options.lastStage; ++stage) {
            std::vector<double> turns, enemyTurns, seconds;
            StageSummary summary;
            summary.stage = stage;
            for (int run = 0; run < options.runs; ++run) {
                // Seeds start again at each stage: with seed 1 and 3 runs, every stage is played
                // with seeds 1, 2 and 3. The result of a stage therefore does not depend on which
                // other stages are in the range.
                const simulation::BattleOutcome outcome =
                    simulation::PlayBattle(options.content, options.mode, stage, deck, options.seed + run);
                summary.wins += outcome.won ? 1 : 0;
                turns.push_back(outcome.turns);
                enemyTurns.push_back(outcome.enemyTurns);
                seconds.push_back(outcome.gameSeconds);
                frames += outcome.frames;
                ++battles;
            }
            summary.runs = options.runs;
            summary.turnsMean = Mean(turns);
            summary.turnsSpread = Spread(turns);
            summary.turnsP90 = P90(turns);
            summary.enemyTurnsMean = Mean(enemyTurns);
            summary.secondsMean = Mean(seconds);
            summary.secondsSpread = Spread(seconds);
            summaries.push_back(summary);
        }
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double battlesPerSecond = wall > 0 ? static_cast<double>(battles) / wall : 0.0;
    const double framesPerSecond = wall > 0 ? static_cast<double>(frames) / wall : 0.0;

    // The JSON form carries the mean enemy turns, which the text leaves out, while the text shows
    // the spreads, which the JSON leaves out.
    if (options.json) {
        nlohmann::json out;
        out["stages"] = nlohmann::json::array();
        for (const StageSummary& s : summaries) {
            out["stages"].push_back({{"mode", sim::ModeName(options.mode)},
                                     {"stage", s.stage},
                                     {"runs", s.runs},
                                     {"wins", s.wins},
                                     {"win_rate", s.runs ? static_cast<double>(s.wins) / s.runs : 0.0},
                                     {"turns_mean", s.turnsMean},
                                     {"turns_p90", s.turnsP90},
                                     {"enemy_turns_mean", s.enemyTurnsMean},
                                     {"game_seconds_mean", s.secondsMean}});
        }
        out["battles_per_second"] = battlesPerSecond;
        out["frames_per_second"] = framesPerSecond;
        out["seed"] = options.seed;
        std::cout << out.dump(2) << "\n";
        return 0;
    }
    // The win rate is a percentage here but a fraction from 0 to 1 in the JSON: 3 wins of 4 print
    // as 75.0% and are written as 0.75.
    for (const StageSummary& s : summaries) {
        std::printf(
            "%s stage %d: %d/%d won (%.1f%%), allied turns %.2f +- %.2f (p90 %.0f), game time %.1f +- %.1f "
            "s\n",
            sim::ModeName(options.mode), s.stage, s.wins, s.runs, 100.0 * s.wins / std::max(s.runs, 1),
            s.turnsMean, s.turnsSpread, s.turnsP90, s.secondsMean, s.secondsSpread);
    }
    std::printf("seed %llu: %.1f battles/s, %.0f frames/s\n", static_cast<unsigned long long>(options.seed),
                battlesPerSecond, framesPerSecond);
    return 0;
}
