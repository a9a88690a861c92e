// ravenmark-sim: plays battles automatically, headless in virtual time, and
// reports win rates, turns and battle times per stage; replays battle records.
// See --help.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "battle/replay/ContentDigest.h"
#include "battle/simulation/BattleSimulation.h"
#include "foundation/BattleModeNames.h"
#include "platform/ContentDirectory.h"
#include "tools/ravenmark-sim/CampaignCommand.h"
#include "tools/ravenmark-sim/CampaignPolicy.h"
#include "tools/ravenmark-sim/DeckCheck.h"
#include "tools/ravenmark-sim/ParallelRuns.h"
#include "tools/ravenmark-sim/SimOptions.h"

using namespace ravenmark;

namespace {

// One stage's figures over its runs, filled by the summary loop in main. The two reports use it
// differently: both spreads go only to the text lines, enemyTurnsMean and allyTurnsMean only to
// the JSON.
struct StageSummary {
    int stage = 0, runs = 0, wins = 0;
    std::vector<double> allyTurnsMean;  // by deck slot
    double turnsMean = 0, turnsP90 = 0, turnsSpread = 0, enemyTurnsMean = 0, secondsMean = 0,
           secondsSpread = 0;
};

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    // An empty list gives 0 rather than 0/0, which would be NaN and would spread into the reports.
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}
// Population standard deviation: the squared distances are divided by n, not n - 1, so a single
// run gives 0. For 2 and 4 the mean is 3, the squares sum to 2, and the result is sqrt(2 / 2) = 1.
double Spread(const std::vector<double>& values) {
    const double mean = Mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return values.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(values.size()));
}
// Nearest-rank 90th percentile, so the result is a value that really occurred. Taken by value
// because sorting reorders the list, and the caller's stays in battle order.
double P90(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1, indexes from 0: 10 values give ceil(9) - 1 = 8, the ninth smallest; 5
    // values give ceil(4.5) - 1 = 4, the largest. With no values the subtraction would wrap
    // around, hence the early return above.
    const size_t at = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(values.size()))) - 1;
    return values[at];
}

std::string ContentRoot(const sim::SimOptions& options) {
    return options.content.empty() ? std::string(ravenmark::BuiltContentDirectory()) : options.content;
}

// Runs inside the parallel battles. The file name carries mode, stage and seed, which together
// differ for each battle of a run, so no two jobs write the same file. A later run with the same
// three replaces the earlier file. The directory must exist already; main creates it.
void WriteRecord(const std::string& dir, replay::BattleRecord record, const std::string& digest) {
    record.contentDigest = digest;
    const std::string name = std::string(BattleModeName(record.mode)) + "-" + std::to_string(record.stage) +
                             "-seed" + std::to_string(record.seed) + ".json";
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::ofstream out(path, std::ios::binary);
    out << replay::ToJson(record);
    // One test covers both a file that did not open and a failed insertion, since a stream that
    // failed to open stays failed.
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

// Replays one record: 0 identical, 1 parted (the first difference printed), 2 unusable.
int Replay(const sim::SimOptions& options) {
    const std::string& file = options.replayFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "ravenmark-sim: " << file << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    replay::BattleRecord recorded;
    try {
        recorded = replay::FromJson(text.str());
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << file << ": " << error.what() << "\n";
        return 2;
    }
    const std::string root = ContentRoot(options);
    const std::string digest = replay::ContentDigest(root);
    // Checked before the battle is run: with other content a difference would say nothing about
    // the simulation, so this counts as unusable (2), not as parted (1).
    if (recorded.contentDigest != digest) {
        std::cerr << "ravenmark-sim: " << file << ": recorded with other content (" << recorded.contentDigest
                  << "; " << root << " is " << digest << ")\n";
        return 2;
    }
    simulation::BattleRun run;
    try {
        // The setup comes from the record itself, so the stage, seed and deck given on the command
        // line play no part in a replay.
        run = simulation::RunBattle(options.content, simulation::SetupOf(recorded));
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << file << ": " << error.what() << "\n";
        return 2;
    }
    // The battle is played to its end first, then its new record is compared with the stored one.
    if (const auto divergence = replay::FirstDivergence(recorded, run.record)) {
        std::cout << replay::Describe(*divergence) << "\n";
        return 1;
    }
    std::cout << "identical\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    try {
        // Starts at argv + 1 to leave out the program's own name.
        options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << sim::SimUsage() << sim::PolicyText();
        return 0;
    }
    // The campaign command takes over here, before the tables are loaded and the deck is checked
    // below; its result is the exit code.
    if (options.campaign) return sim::RunCampaignCommand(options);
    try {
        simulation::LoadTables(options.content);
        // Comes before the deck check because a replay brings its own deck. What Replay does not
        // catch itself, such as an error from the content digest, ends in the handler below with
        // exit code 2.
        if (!options.replayFile.empty()) return Replay(options);
        sim::CheckDeck(options.deck);
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }

    // What all battles share. Each battle copies it and sets only its stage and seed.
    simulation::BattleSetup base;
    base.mode = options.mode;
    for (size_t slot = 0; slot < options.deck.size(); ++slot) {
        const sim::DeckEntry& entry = options.deck[slot];
        base.deck.push_back({static_cast<int>(slot), entry.idx, entry.level, entry.upgrade, 0, {}});
    }
    // Battle i of the whole run: stage firstStage + i / runs, seed seed + i % runs.
    const int stageCount = options.lastStage - options.firstStage + 1;
    // Both end stages count: stages 3 to 5 are three stages, and with 100 runs each that makes 300
    // battles.
    const size_t battles = static_cast<size_t>(stageCount) * static_cast<size_t>(options.runs);
    std::vector<simulation::BattleOutcome> outcomes;
    // A steady clock, so a change of the system time cannot distort the rates. The measured time
    // includes the digest when records are written.
    const auto wallStart = std::chrono::steady_clock::now();
    try {
        std::string digest;
        if (!options.recordDir.empty()) {
            std::filesystem::create_directories(options.recordDir);
            // Computed once for the whole run, then stamped on each record so that Replay can tell
            // whether the content still matches.
            digest = replay::ContentDigest(ContentRoot(options));
        }
        outcomes = sim::RunInParallel(battles, options.jobs, [&](size_t i) {
            // A copy for this battle alone: the lambda captures by reference and battles may run
            // at the same time, so base must stay unchanged.
            simulation::BattleSetup setup = base;
            // With firstStage 3 and 100 runs, battle 250 is stage 3 + 2 = 5 with seed + 50. The
            // seeds start over at each stage, so all stages are played with the same set.
            setup.stage = options.firstStage + static_cast<int>(i / static_cast<size_t>(options.runs));
            setup.seed = options.seed + i % static_cast<size_t>(options.runs);
            simulation::BattleRun run = simulation::RunBattle(options.content, setup);
            // Only the record is moved out; the outcome returned next is a separate member and
            // stays intact.
            if (!options.recordDir.empty()) WriteRecord(options.recordDir, std::move(run.record), digest);
            return run.outcome;
        });
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    EffectLandings landings;
    for (const simulation::BattleOutcome& outcome : outcomes)
        landings.Add(outcome.effectLandings);
    std::vector<EffectLanding> effects = landings.entries();
    // Most offered first. The stable sort keeps effects offered equally often in the order they
    // had, so ties do not shuffle the report.
    std::stable_sort(effects.begin(), effects.end(),
                     [](const EffectLanding& a, const EffectLanding& b) { return a.offered > b.offered; });

    std::vector<StageSummary> summaries;
    uint64_t frames = 0;
    double gameSeconds = 0;
    for (int s = 0; s < stageCount; ++s) {
        std::vector<double> turns, enemyTurns, seconds;
        StageSummary summary;
        // Slots an outcome does not list stay at 0. The list must be at least as long as any
        // outcome's allyTurns, which index it directly below.
        summary.allyTurnsMean.assign(6, 0.0);
        summary.stage = options.firstStage + s;
        summary.runs = options.runs;
        for (int run = 0; run < options.runs; ++run) {
            // The inverse of the split above: with 100 runs, s = 2 and run = 50 lead back to
            // battle 250. This relies on the outcomes being in battle order, not in order of
            // completion.
            const simulation::BattleOutcome& outcome = outcomes[static_cast<size_t>(s * options.runs + run)];
            summary.wins += outcome.won ? 1 : 0;
            turns.push_back(outcome.turns);
            enemyTurns.push_back(outcome.enemyTurns);
            // Each count is divided before it is added, so the sum is already the mean: 4 and 6
            // turns over two runs add 2 + 3 = 5.
            for (size_t slot = 0; slot < outcome.allyTurns.size(); ++slot)
                summary.allyTurnsMean[slot] += static_cast<double>(outcome.allyTurns[slot]) / options.runs;
            seconds.push_back(outcome.gameSeconds);
            frames += outcome.frames;
            gameSeconds += outcome.gameSeconds;
        }
        summary.turnsMean = Mean(turns);
        summary.enemyTurnsMean = Mean(enemyTurns);
        summary.turnsSpread = Spread(turns);
        summary.turnsP90 = P90(turns);
        summary.secondsMean = Mean(seconds);
        summary.secondsSpread = Spread(seconds);
        summaries.push_back(summary);
    }
    const double battlesPerSecond = wall > 0 ? static_cast<double>(battles) / wall : 0.0;
    const double framesPerSecond = wall > 0 ? static_cast<double>(frames) / wall : 0.0;
    // Game time of all battles together against elapsed time, so parallel jobs raise it: 600 game
    // seconds in 2 real seconds give 300.
    const double realTimeFactor = wall > 0 ? gameSeconds / wall : 0.0;

    // The JSON report replaces the text report. Its rates are fractions where the text shows
    // percentages: 30 wins in 40 runs are 0.75 here and 75.0% there.
    if (options.json) {
        nlohmann::json out;
        out["stages"] = nlohmann::json::array();
        for (const StageSummary& s : summaries) {
            out["stages"].push_back({{"mode", BattleModeName(options.mode)},
                                     {"stage", s.stage},
                                     {"runs", s.runs},
                                     {"wins", s.wins},
                                     {"win_rate", s.runs ? static_cast<double>(s.wins) / s.runs : 0.0},
                                     {"turns_mean", s.turnsMean},
                                     {"turns_p90", s.turnsP90},
                                     {"enemy_turns_mean", s.enemyTurnsMean},
                                     {"ally_turns_mean_by_slot", s.allyTurnsMean},
                                     {"game_seconds_mean", s.secondsMean}});
        }
        out["effects"] = nlohmann::json::array();
        for (const EffectLanding& e : effects)
            out["effects"].push_back(
                {{"name", e.name},
                 {"kind", e.buff ? "buff" : "debuff"},
                 {"offered", e.offered},
                 {"landed", e.landed},
                 {"land_rate", e.offered ? static_cast<double>(e.landed) / e.offered : 0.0}});
        out["seed"] = options.seed;
        // Everything that depends on the machine sits here; the rest is the same for the same seed.
        out["timing"] = {{"wall_seconds", wall},
                         {"battles_per_second", battlesPerSecond},
                         {"frames_per_second", framesPerSecond},
                         {"real_time_factor", realTimeFactor},
                         {"jobs", options.jobs}};
        std::cout << out.dump(2) << "\n";
        return 0;
    }
    for (const StageSummary& s : summaries) {
        std::printf(
            "%s stage %d: %d/%d won (%.1f%%), allied turns %.2f +- %.2f (p90 %.0f), game time %.1f +- %.1f "
            "s\n",
            BattleModeName(options.mode), s.stage, s.wins, s.runs, 100.0 * s.wins / std::max(s.runs, 1),
            s.turnsMean, s.turnsSpread, s.turnsP90, s.secondsMean, s.secondsSpread);
    }
    // Effects are totalled over all stages, not per stage. The floor of 1 on the divisor makes an
    // effect that was never offered print 0%.
    for (const EffectLanding& e : effects)
        std::printf("%s %s: landed %d/%d (%.1f%%)\n", e.buff ? "buff" : "debuff", e.name.c_str(), e.landed,
                    e.offered, 100.0 * e.landed / std::max(e.offered, 1));
    // Prints the base seed; run r of a stage, counted from 0, used this seed + r. The cast matches
    // the type %llu requires.
    std::printf("seed %llu: %.1f battles/s, %.0f frames/s, %.0fx real time (%d job%s)\n",
                static_cast<unsigned long long>(options.seed), battlesPerSecond, framesPerSecond,
                realTimeFactor, options.jobs, options.jobs == 1 ? "" : "s");
    return 0;
}
