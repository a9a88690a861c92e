/*
 * Plays the requested number of simulated campaigns, sums them up and prints the summary as text
 * or JSON, with an HTML page on request. One job plays its runs in this process; with more, forked
 * children each write their runs as JSON files into a temporary folder, and the parent waits for
 * them, reads the files back in run order and removes the folder. A child reports failure through
 * its exit status, which the parent turns into an exception and the command into exit code 2.
 */
#include "tools/ravenmark-sim/CampaignCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "tools/ravenmark-sim/Campaign.h"
#include "tools/ravenmark-sim/CampaignReport.h"
#include "tools/ravenmark-sim/CampaignRunJson.h"

namespace ravenmark::sim {
namespace {

// Each run's seed is the base seed plus its number, so base seed 7 gives run 3 the seed 10.
// Neighbouring base seeds therefore share runs: run 1 of seed 7 equals run 0 of seed 8.
CampaignRun PlayRun(const SimOptions& options, int run) {
    CampaignSettings settings;
    settings.contentRoot = options.content;
    settings.seed = options.seed + static_cast<uint64_t>(run);
    return RunCampaign(settings);
}

// The tables and player data are one per process, so runs go side by side in
// child processes, each writing its runs to a file of its own; a run's result
// does not depend on which process played it.
std::vector<CampaignRun> PlayRuns(const SimOptions& options) {
    // Without a given job count, half the hardware threads are used. That can come out as 0, which
    // the clamp raises to 1; the clamp also needs at least one run.
    const int wanted =
        options.jobsGiven ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()) / 2;
    const int jobs = std::clamp(wanted, 1, options.runs);
    if (jobs == 1) {
        std::vector<CampaignRun> runs;
        for (int run = 0; run < options.runs; ++run)
            runs.push_back(PlayRun(options, run));
        return runs;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ravenmark-campaign-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        const pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("cannot start a campaign process");
        if (child == 0) {
            int status = 0;
            try {
                // Runs are dealt out in strides: with 10 runs and 4 jobs, job 1 plays runs 1, 5
                // and 9, so no two children write the same file.
                for (int run = job; run < options.runs; run += jobs) {
                    std::ofstream(folder / (std::to_string(run) + ".json"))
                        << CampaignRunToJson(PlayRun(options, run));
                }
            } catch (const std::exception& error) {
                std::cerr << "ravenmark-sim: " << error.what() << "\n";
                status = 2;
            }
            // _exit skips the flush of C streams that a normal exit does, so it is done by hand.
            std::fflush(nullptr);
            ::_exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // Every child is waited for even after one has failed, so that none is still writing when the
    // folder is removed. A child ended by a signal counts as failed too.
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    std::vector<CampaignRun> runs;
    for (int run = 0; run < options.runs && !failed; ++run) {
        std::ifstream file(folder / (std::to_string(run) + ".json"));
        runs.push_back(CampaignRunFromJson(nlohmann::json::parse(file)));
    }
    std::filesystem::remove_all(folder);
    if (failed) throw std::runtime_error("a campaign process failed");
    return runs;
}

}  // namespace

int RunCampaignCommand(const SimOptions& options) {
    std::vector<CampaignRun> runs;
    try {
        runs = PlayRuns(options);
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-sim: " << error.what() << "\n";
        return 2;
    }
    const CampaignSummary summary = Summarise(runs);
    if (options.json)
        WriteCampaignJson(std::cout, summary, options.seed);
    else
        WriteCampaignText(std::cout, summary);
    if (!options.report.empty()) {
        std::ofstream page(options.report);
        WriteCampaignHtml(page, summary, options.seed);
        if (!page) {
            std::cerr << "ravenmark-sim: " << options.report << ": cannot write the report\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace ravenmark::sim
