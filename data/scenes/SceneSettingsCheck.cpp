/*
 * Reads the home and stage select settings in check mode and then tests rules that field types
 * alone cannot express. Findings are appended to the caller's problem list instead of thrown, so
 * one run reports on both screens. A missing file is itself a finding and skips the value checks
 * for that screen only.
 */
#include "data/scenes/SceneSettingsCheck.h"

#include <set>

#include "data/json/RecordFolder.h"
#include "data/scenes/HomeViewSettings.h"
#include "data/scenes/StageSelectSettings.h"

namespace ravenmark {
namespace {

// The settings of `T`, read in check mode; none when the file is missing.
template <typename T>
std::optional<T> ReadSettings(const Resources& resources, ContentProblems& problems, std::string& file) {
    // Set before the existence test so that the report of a missing file has a path to name. Once
    // the resource is loaded, its own file name takes over.
    file = resources.root() + "/" + T::kResource + ".json";
    if (!resources.Exists(T::kResource)) {
        problems.push_back({file, "", "missing scene settings"});
        return std::nullopt;
    }
    const TextResource resource = resources.LoadText(T::kResource);
    file = resource.file;
    return ReadRecordText<T>(resource, ReadMode::Check, problems);
}

void CheckHome(const HomeViewSettings& home, const std::string& file, ContentProblems& problems) {
    std::set<int> numbers;
    for (size_t i = 0; i < home.tabs.size(); ++i) {
        const std::string at = "tabs[" + std::to_string(i) + "]";
        // The insert fails on a number already seen, so with the numbers 1, 2, 2 the report names
        // tabs[2].number, the later tab. A number below 1 is reported without entering the set.
        if (home.tabs[i].number < 1 || !numbers.insert(home.tabs[i].number).second)
            problems.push_back({file, at + ".number", "tab numbers are distinct and count from 1"});
        if (home.tabs[i].view.empty()) problems.push_back({file, at + ".view", "names no view"});
    }
}

void CheckStageSelect(const StageSelectSettings& s, const std::string& file, ContentProblems& problems) {
    auto atLeastOne = [&](int value, const char* field) {
        if (value < 1) problems.push_back({file, field, "must be at least 1, not " + std::to_string(value)});
    };
    atLeastOne(s.stageEntriesPerRow, "stageEntriesPerRow");
    atLeastOne(s.rewardIconCount, "rewardIconCount");
    atLeastOne(s.characterEntriesPerRow, "characterEntriesPerRow");
    atLeastOne(s.relicEntriesPerRow, "relicEntriesPerRow");
    // The labels are matched to modes by position, so a short or a long list is reported, not just
    // an empty one.
    if (s.modeLabelKeys.size() != 6)
        problems.push_back(
            {file, "modeLabelKeys",
             "needs one key per battle mode (6), has " + std::to_string(s.modeLabelKeys.size())});
    if (s.filterLabelKeys.empty())
        problems.push_back({file, "filterLabelKeys", "needs at least the filter 'all'"});
}

}  // namespace

void CheckSceneSettings(const Resources& resources, ContentProblems& problems) {
    // Shared by both reads: each ReadSettings call overwrites it before the check that follows
    // uses it, so a check has to stay directly after its own read.
    std::string file;
    if (auto home = ReadSettings<HomeViewSettings>(resources, problems, file))
        CheckHome(*home, file, problems);
    if (auto stages = ReadSettings<StageSelectSettings>(resources, problems, file))
        CheckStageSelect(*stages, file, problems);
}

}  // namespace ravenmark
