#pragma once
// ravenmark-sim --campaign: runs the campaigns the options ask for and writes
// their summary (text or JSON) and, with --report, the HTML page.
#include "tools/ravenmark-sim/SimOptions.h"

namespace ravenmark::sim {

// The exit code: 0, or 2 when the content or the report file fails.
int RunCampaignCommand(const SimOptions& options);

}  // namespace ravenmark::sim
