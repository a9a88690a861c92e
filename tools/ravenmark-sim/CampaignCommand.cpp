#include "tools/ravenmark-sim/CampaignCommand.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/ravenmark-sim/Campaign.h"
#include "tools/ravenmark-sim/CampaignReport.h"

namespace ravenmark::sim {

int RunCampaignCommand(const SimOptions& options) {
    std::vector<CampaignRun> runs;
    try {
        for (int run = 0; run < options.runs; ++run) {
            CampaignSettings settings;
            settings.contentRoot = options.content;
            settings.seed = options.seed + static_cast<uint64_t>(run);
            runs.push_back(RunCampaign(settings));
            if (!options.json)
                std::cerr << "campaign " << run + 1 << "/" << options.runs << ": " << runs.back().battles
                          << " battles, " << (runs.back().finished ? "finished" : "stopped") << "\n";
        }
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
