// The checks of the lot table: grade tables a draw can use, lots whose tables
// resolve, and an entry for every grade a lot can give.
#include <set>

#include "data/content/ContentCheck.h"
#include "data/json/RecordFolder.h"
#include "data/tables/LotDatabaseStaticJson.h"

namespace ravenmark {

namespace {

// Grades are handled as integers 0 to 4, B to SSS. An entry's index in a grade table is the grade
// value it stands for, so this is also the longest a table may be.
constexpr int kGrades = 5;

// Entries are running totals, not shares: {50, 80, 100} gives grade 0 half the range, grade 1 the
// next 30 and grade 2 the last 20.
void CheckGradeTable(const std::string& file, const std::string& name, const std::vector<float>& percents,
                     ContentProblems& problems) {
    if (percents.empty() || percents.size() > static_cast<size_t>(kGrades))
        problems.push_back({file, name, "a grade table holds 1 to 5 entries, one per grade from B"});
    // An entry gets at most one problem, but a bad one still serves as the predecessor of the
    // next. In {50, 120, 90} entry 1 is out of range and entry 2 is reported as falling.
    for (size_t i = 0; i < percents.size(); ++i) {
        const std::string field = name + "[" + std::to_string(i) + "]";
        if (percents[i] < 0.0f || percents[i] > 100.0f)
            problems.push_back({file, field, "a cumulative percentage lies in 0 to 100"});
        else if (i > 0 && percents[i] < percents[i - 1])
            problems.push_back({file, field, "cumulative percentages never fall"});
    }
}

// The grades a draw from the table can give: each entry above the ones before
// it, and A for a roll at or above the last entry.
std::set<int> GradesOf(const std::vector<float>& percents) {
    // Grade 1 is in the set whatever the table holds, even when it is empty.
    std::set<int> grades{1};
    float covered = 0.0f;
    // For {0, 60, 60, 100}, entries 0 and 2 add no width and are skipped, which leaves {1, 3}. The
    // bound keeps a table with too many entries, already reported by CheckGradeTable, from
    // yielding grades that do not exist.
    for (size_t i = 0; i < percents.size() && i < static_cast<size_t>(kGrades); ++i) {
        if (percents[i] > covered) grades.insert(static_cast<int>(i));
        // Keeping the highest total means a dip opens no new range: in {50, 30, 40} the 40 is
        // still under 50, so grade 2 is not counted.
        covered = std::max(covered, percents[i]);
    }
    return grades;
}

template <typename T>
std::set<int> GradesPresent(const std::vector<FromFile<T>>& records) {
    std::set<int> grades;
    for (const auto& entry : records)
        grades.insert(ToInt(entry.record.gradeType));
    return grades;
}

void CheckLot(const std::string& file, const std::string& at, const LotData& lot,
              const LotDatabaseStaticJson& table, const CheckedContent& c, ContentProblems& problems) {
    // Gathers the grades of the single draw and of the guaranteed multi draw; the last loop
    // compares them with the grades that records have.
    std::set<int> needed;
    // A relic lot draws among every relic, with no grade.
    const bool relic = lot.gameDataType == GameDataType::Relic;
    if (relic && !lot.gradePercents.empty())
        problems.push_back({file, at + ".gradePercents", "a relic lot draws no grade: leave it out"});
    // Reports a name that does not resolve and returns null. The caller then adds no grades from
    // that table, and the rest of the lot is still checked.
    auto tableNamed = [&](const std::string& field, const std::string& name) -> const std::vector<float>* {
        const std::vector<float>* found = table.FindGradePercents(name);
        if (!found) problems.push_back({file, at + "." + field, "no grade table named \"" + name + "\""});
        return found;
    };
    if (!relic) {
        if (const auto* percents = tableNamed("gradePercents", lot.gradePercents))
            needed = GradesOf(*percents);
    }
    // A value of -1 passes through both branches, so multiLotGradePercents is looked up only for a
    // lot that guarantees a grade.
    if (lot.multiLotGuaranteedGrade >= kGrades || lot.multiLotGuaranteedGrade < -1) {
        problems.push_back({file, at + ".multiLotGuaranteedGrade", "a grade value 0 to 4, or -1 for none"});
    } else if (lot.multiLotGuaranteedGrade >= 0) {
        // The guaranteed grade counts besides those of its table: a guarantee of 2 with the table
        // {50, 100} adds 0, 1 and 2.
        needed.insert(lot.multiLotGuaranteedGrade);
        if (const auto* percents = tableNamed("multiLotGradePercents", lot.multiLotGradePercents))
            for (int grade : GradesOf(*percents))
                needed.insert(grade);
    }
    if (lot.buttonCounts.empty())
        problems.push_back({file, at + ".buttonCounts", "a lot needs at least one button"});
    for (size_t i = 0; i < lot.buttonCounts.size(); ++i)
        if (lot.buttonCounts[i] < 1)
            problems.push_back(
                {file, at + ".buttonCounts[" + std::to_string(i) + "]", "a button buys 1 or more"});
    for (size_t i = 0; i < lot.moneyPrices.size(); ++i)
        if (lot.moneyPrices[i].amount < 0)
            problems.push_back(
                {file, at + ".moneyPrices[" + std::to_string(i) + "].amount", "a price is 0 or more"});
    for (size_t i = 0; i < lot.scrollPrices.size(); ++i)
        if (lot.scrollPrices[i].amount < 0)
            problems.push_back(
                {file, at + ".scrollPrices[" + std::to_string(i) + "].amount", "a price is 0 or more"});
    // This choice and the one for the present grades test the same types in the same order, so the
    // message names the list that was searched. Change them together.
    const char* kind = lot.gameDataType == GameDataType::Equipment ? "equipment"
                       : lot.gameDataType == GameDataType::Item    ? "item"
                                                                   : "character";
    const std::set<int> present = lot.gameDataType == GameDataType::Equipment ? GradesPresent(c.equipments)
                                  : lot.gameDataType == GameDataType::Item    ? GradesPresent(c.items)
                                                                              : GradesPresent(c.characters);
    // Each missing grade is a problem of its own, in rising order because the set is sorted.
    for (int grade : needed)
        if (!present.count(grade))
            problems.push_back({file, at,
                                std::string("the lot can give grade value ") + std::to_string(grade) +
                                    " but no " + kind + " has it"});
}

void CheckLots(const Resources& resources, const CheckedContent& c, ContentProblems& problems) {
    const char* path = LotDatabaseStaticJson::ResourcePath;
    // Without the table there is nothing to read, so its absence is the only problem reported.
    if (!resources.Exists(path)) {
        problems.push_back({resources.root() + "/" + path + ".json", "", "missing table"});
        return;
    }
    const TextResource resource = resources.LoadText(path);
    // Check mode adds field problems to the same list, and the checks below still run on whatever
    // was read.
    const auto table = ReadRecordText<LotDatabaseStaticJson>(resource, ReadMode::Check, problems);
    // Each name listed here must be one that FindGradePercents resolves, because the pointer is
    // used directly, unlike in CheckLot.
    for (const char* name :
         {"normalLotGradePercents", "rareLotGradePercents", "legendLotGradePercents",
          "legendEquipmentLotGradePercents", "normalItemLotGradePercents", "rareItemLotGradePercents"})
        CheckGradeTable(resource.file, name, *table.FindGradePercents(name), problems);
    std::set<std::string> names;
    for (size_t i = 0; i < table.lots.size(); ++i) {
        const LotData& lot = table.lots[i];
        const std::string at = "lots[" + std::to_string(i) + "]";
        // The empty test comes first, so blank names never enter the set. Of two lots sharing a
        // name only the later is reported, and CheckLot still runs for both.
        if (lot.lotName.empty() || !names.insert(lot.lotName).second)
            problems.push_back({resource.file, at + ".lotName", "every lot needs a name of its own"});
        CheckLot(resource.file, at, lot, table, c, problems);
    }
}

// The initialiser is what registers the check; nothing in this file calls CheckLots directly.
const bool registered = ContentChecks::Register("lots", CheckLots);

}  // namespace

}  // namespace ravenmark
