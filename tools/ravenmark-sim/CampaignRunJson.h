#pragma once
// A campaign run as JSON and back: how the runs played side by side in child
// processes reach the process that sums them up.
#include <nlohmann/json.hpp>

#include "tools/ravenmark-sim/Campaign.h"

namespace ravenmark::sim {

nlohmann::json CampaignRunToJson(const CampaignRun& run);
CampaignRun CampaignRunFromJson(const nlohmann::json& json);

}  // namespace ravenmark::sim
