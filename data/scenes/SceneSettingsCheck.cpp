/*
 * Checks the settings files of five screens against what each screen can show. CheckSceneSettings
 * reads each file through ReadSettings and passes the record to that screen's own check. The
 * checks append to one shared problem list rather than throw, so a single run can gather findings
 * from several files.
 */
#include "data/scenes/SceneSettingsCheck.h"

#include <set>

#include "data/json/RecordFolder.h"
#include "data/scenes/BookViewSettings.h"
#include "data/scenes/HomeViewSettings.h"
#include "data/scenes/SettingViewSettings.h"
#include "data/scenes/ShopViewSettings.h"
#include "data/scenes/StageSelectSettings.h"

namespace ravenmark {
namespace {

// The settings of `T`, read in check mode; none when the file is missing.
template <typename T>
std::optional<T> ReadSettings(const Resources& resources, ContentProblems& problems, std::string& file) {
    // Composed by hand first, so that the problem of a missing file still names a path; once the
    // resource is loaded, its own file name takes over.
    file = resources.root() + "/" + T::kResource + ".json";
    if (!resources.Exists(T::kResource)) {
        problems.push_back({file, "", "missing scene settings"});
        return std::nullopt;
    }
    const TextResource resource = resources.LoadText(T::kResource);
    file = resource.file;
    // Field problems go to the list and the record is returned all the same, so the caller's value
    // check runs on a file with bad fields too.
    return ReadRecordText<T>(resource, ReadMode::Check, problems);
}

void CheckHome(const HomeViewSettings& home, const std::string& file, ContentProblems& problems) {
    std::set<int> numbers;
    for (size_t i = 0; i < home.tabs.size(); ++i) {
        const std::string at = "tabs[" + std::to_string(i) + "]";
        // insert reports false for a number already in the set, so the first tab keeps it and each
        // later one is reported: with the numbers 1, 2, 1 the problem is at tabs[2].number.
        if (!numbers.insert(home.tabs[i].number).second)
            problems.push_back(
                {file, at + ".number", "another tab has the number " + std::to_string(home.tabs[i].number)});
    }
}

void CheckStageSelect(const StageSelectSettings& s, const std::string& file, ContentProblems& problems) {
    if (s.modeLabelKeys.size() != 6)
        problems.push_back(
            {file, "modeLabelKeys",
             "needs one key per battle mode (6), has " + std::to_string(s.modeLabelKeys.size())});
    if (s.filterLabelKeys.empty())
        problems.push_back({file, "filterLabelKeys", "needs at least the filter 'all'"});
}

// The game offers the languages its translation table carries, each button once.
void CheckSettingView(const SettingViewSettings& s, const std::string& file, ContentProblems& problems) {
    // Holds accepted languages only. With the buttons 10, 5, 10, the second is reported as unknown
    // and the third as a repeat of 10.
    std::set<int> languages;
    for (size_t i = 0; i < s.languageButtons.size(); ++i) {
        const std::string at = "languageButtons[" + std::to_string(i) + "].language";
        const int language = s.languageButtons[i].language;
        if (language != 23 && language != 10 && language != 22)
            problems.push_back(
                {file, at, "is no language the game has: 23 (Korean), 10 (English) or 22 (Japanese)"});
        else if (!languages.insert(language).second)
            problems.push_back({file, at, "another button has the language " + std::to_string(language)});
    }
    if (s.languageButtons.empty())
        problems.push_back({file, "languageButtons", "needs at least one language"});
}

void CheckBook(const BookViewSettings& s, const std::string& file, ContentProblems& problems) {
    if (s.categoryLabelKeys.size() != BookViewSettings::kCategoryCount)
        problems.push_back({file, "categoryLabelKeys",
                            "needs one key per category (characters, equipment, items, relics), has " +
                                std::to_string(s.categoryLabelKeys.size())});
    // One to seven labels pass: 'all' alone is enough, and an eighth would have no element to
    // stand for.
    if (s.filterLabelKeys.empty() || s.filterLabelKeys.size() > BookViewSettings::kMaxFilterCount)
        problems.push_back({file, "filterLabelKeys",
                            "needs the filter 'all' and at most one filter per element (7 in all), has " +
                                std::to_string(s.filterLabelKeys.size())});
}

// An id listed twice would show two entries of one product, one of them stale after a purchase.
void CheckShop(const ShopViewSettings& shop, const std::string& file, ContentProblems& problems) {
    if (shop.categories.empty()) problems.push_back({file, "categories", "needs at least one category"});
    // Shared by all categories, so a product listed once in each of two categories is reported as
    // well.
    std::set<std::string> uids;
    // The cards one category can show: 2 rows of 4 make 8, so a category with 9 entries gets one
    // problem for the whole list, not one for the ninth entry.
    const size_t fits = static_cast<size_t>(ShopViewSettings::kRowsPerCategory * shop.entriesPerRow);
    for (size_t c = 0; c < shop.categories.size(); ++c) {
        const auto& entries = shop.categories[c].entries;
        if (entries.size() > fits)
            problems.push_back(
                {file, "categories[" + std::to_string(c) + "].entries",
                 std::to_string(entries.size()) + " entries, but a category shows " + std::to_string(fits) +
                     " (" + std::to_string(ShopViewSettings::kRowsPerCategory) + " rows of entriesPerRow)"});
        for (size_t e = 0; e < entries.size(); ++e) {
            const std::string at = "categories[" + std::to_string(c) + "].entries[" + std::to_string(e) + "]";
            if (!uids.insert(entries[e].uid).second)
                problems.push_back({file, at + ".uid", "another entry offers '" + entries[e].uid + "'"});
            // Tested apart from the uid, so one entry can get both problems.
            if (entries[e].isVideo && entries[e].isOnePurchase)
                problems.push_back({file, at + ".isOnePurchase", "a video entry is never bought"});
        }
    }
}

}  // namespace

void CheckSceneSettings(const Resources& resources, ContentProblems& problems) {
    // Shared by the five blocks: ReadSettings sets it in each condition before the check in the
    // body uses it, so the order within a block matters. A missing file skips only its own check.
    std::string file;
    if (auto home = ReadSettings<HomeViewSettings>(resources, problems, file))
        CheckHome(*home, file, problems);
    if (auto stages = ReadSettings<StageSelectSettings>(resources, problems, file))
        CheckStageSelect(*stages, file, problems);
    if (auto settings = ReadSettings<SettingViewSettings>(resources, problems, file))
        CheckSettingView(*settings, file, problems);
    if (auto book = ReadSettings<BookViewSettings>(resources, problems, file))
        CheckBook(*book, file, problems);
    if (auto shop = ReadSettings<ShopViewSettings>(resources, problems, file))
        CheckShop(*shop, file, problems);
}

}  // namespace ravenmark
