/*
 * Turns a campaign run into JSON and back. The scalar results are stored under named keys, while
 * stages, samples and openings become compact rows whose values have no names. The order of values
 * in a row is therefore the format, and writer and reader must change together.
 */
#include "tools/ravenmark-sim/CampaignRunJson.h"

namespace ravenmark::sim {

nlohmann::json CampaignRunToJson(const CampaignRun& run) {
    nlohmann::json json{{"battles", run.battles}, {"finished", run.finished}};
    // The key is created by the first push, so a run without stages has no "stages" key at all.
    for (const CampaignStage& s : run.stages)
        json["stages"].push_back({s.stage, s.clearedAtBattle, s.battles, s.firstTryWon, s.deckPowerAtFirstTry,
                                  s.deckLevelAtFirstTry});
    for (const CampaignSample& s : run.samples)
        json["samples"].push_back(
            {s.battle, s.cleared, s.deckPower, s.coin, s.characterStones, s.equipmentStones, s.scrolls});
    for (const ModeOpening& o : run.openings)
        json["openings"].push_back({static_cast<int>(o.mode), o.atBattle, o.trials, o.wins});
    return json;
}

CampaignRun CampaignRunFromJson(const nlohmann::json& json) {
    CampaignRun run;
    run.battles = json.at("battles").get<int>();
    run.finished = json.at("finished").get<bool>();
    // An absent list reads as empty. A row of five values gets deck level 0, so [3, 40, 12, false,
    // 850.5] still loads.
    for (const auto& s : json.value("stages", nlohmann::json::array()))
        run.stages.push_back({s[0].get<int>(), s[1].get<int>(), s[2].get<int>(), s[3].get<bool>(),
                              s[4].get<double>(), s.size() > 5 ? s[5].get<double>() : 0.0});
    for (const auto& s : json.value("samples", nlohmann::json::array()))
        run.samples.push_back({s[0].get<int>(), s[1].get<int>(), s[2].get<double>(), s[3].get<int64_t>(),
                               s[4].get<int64_t>(), s[5].get<int64_t>(), s[6].get<int64_t>()});
    for (const auto& o : json.value("openings", nlohmann::json::array()))
        run.openings.push_back({static_cast<BattleModeType>(o[0].get<int>()), o[1].get<int>(),
                                o[2].get<int>(), o[3].get<int>()});
    return run;
}

}  // namespace ravenmark::sim
