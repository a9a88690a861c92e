// The cross checks of the static tables, stages and loot: references that
// must resolve and the coverage the summons, lots and level rows need.
#include <algorithm>
#include <filesystem>
#include <set>

#include "data/content/ContentCheck.h"
#include "data/tables/GameData.h"

namespace ravenmark {

namespace {

// Indexes the names by the enumeration's number, so their order has to follow GradeType from 0 to
// 4. A number outside that range gives "?" instead of reading past the array.
const char* GradeName(GradeType grade) {
    static const char* const names[] = {"B", "A", "S", "SS", "SSS"};
    int value = ToInt(grade);
    return value >= 0 && value <= 4 ? names[value] : "?";
}

// Collects the idx values for membership tests. Repeated values collapse into one here;
// CheckUniqueIdx is what reports them.
template <typename T>
std::set<int> IdxsOf(const std::vector<FromFile<T>>& records) {
    std::set<int> idxs;
    for (const auto& entry : records)
        idxs.insert(entry.record.idx);
    return idxs;
}

// "3, 4, 5", or the first ten and the count of a longer list.
std::string ListOf(const std::vector<int>& numbers) {
    std::string list;
    for (size_t i = 0; i < numbers.size() && i < 10; ++i)
        list += (i ? ", " : "") + std::to_string(numbers[i]);
    // Twelve numbers print as the first ten followed by "… (12 in all)"; exactly ten print in full
    // without the count.
    if (numbers.size() > 10) list += ", … (" + std::to_string(numbers.size()) + " in all)";
    return list;
}

// Builds the field part of a problem line. A table row gives "[3].idx"; a record that fills its
// own file has an empty field and gives plain "idx".
std::string Join(const std::string& a, const std::string& b) {
    return a.empty() ? b : a + "." + b;
}

// Lookups return the first match, so a second record with the same idx could never be reached.
template <typename T>
void CheckUniqueIdx(const std::vector<FromFile<T>>& records, const char* what, ContentProblems& problems) {
    // The first record with an idx passes and each later one is reported, so an idx used three
    // times gives two problems, each naming the file and row of the repeat.
    std::set<int> seen;
    for (const auto& entry : records)
        if (!seen.insert(entry.record.idx).second)
            problems.push_back(
                {entry.file, Join(entry.field, "idx"),
                 std::string(what) + " idx " + std::to_string(entry.record.idx) + " is used twice"});
}

// Each kind is compared only with itself: a character and an item may share a number, because
// references always name the kind they mean.
void CheckUniqueIdxs(const Resources&, const CheckedContent& c, ContentProblems& problems) {
    CheckUniqueIdx(c.characters, "character", problems);
    CheckUniqueIdx(c.equipments, "equipment", problems);
    CheckUniqueIdx(c.relics, "relic", problems);
    CheckUniqueIdx(c.items, "item", problems);
}

// An absent character has no row to point at, so the problem names the table file and leaves the
// field empty.
void CheckFirstRunCharacters(const Resources&, const CheckedContent& c, ContentProblems& problems) {
    std::set<int> characters = IdxsOf(c.characters);
    for (int idx : ContentChecks::FirstRunCharacters())
        if (!characters.count(idx))
            problems.push_back(
                {c.charactersFile, "", "first-run character " + std::to_string(idx) + " is missing"});
}

// Reports one problem for each needed grade that no record has. The file argument is only a label
// for the line, since a missing grade belongs to no single record.
template <typename T>
void CheckGrades(const std::vector<FromFile<T>>& records, const std::string& file, const std::string& what,
                 const std::vector<GradeType>& needed, ContentProblems& problems) {
    std::set<GradeType> present;
    for (const auto& entry : records)
        present.insert(entry.record.gradeType);
    for (GradeType grade : needed)
        if (!present.count(grade))
            problems.push_back({file, "gradeType",
                                std::string("no ") + what + " of grade " + GradeName(grade) +
                                    " (summons and lots draw every grade)"});
}

// Characters come from one table, so its file is named; equipment and items have one file per
// record, so their folder is named instead. Relics are not held to this rule.
void CheckGradeCoverage(const Resources& resources, const CheckedContent& c, ContentProblems& problems) {
    const std::vector<GradeType> all = {GradeType::B, GradeType::A, GradeType::S, GradeType::SS,
                                        GradeType::SSS};
    CheckGrades(c.characters, c.charactersFile, "character", all, problems);
    CheckGrades(c.equipments, resources.root() + "/GameData/Equipment", "equipment", all, problems);
    // The rare item lot yields B to SSS.
    CheckGrades(c.items, resources.root() + "/GameData/Item", "item", all, problems);
}

// Requires a level row for every level from 1 up to 100, or up to the highest stage level if that
// is greater. With a stage of level 120 and rows 1 to 118, the line reads "rows missing for level
// 119, 120 (needed 1 to 120)".
void CheckLevelRows(const Resources&, const CheckedContent& c, ContentProblems& problems) {
    int highest = 100;  // character levels reach 100 at full transcendence
    for (const auto& [mode, stages] : c.stages)
        for (const auto& stage : stages)
            highest = std::max(highest, stage.record.level);
    std::set<int> levels;
    for (const auto& row : c.values)
        levels.insert(row.record.level);
    std::vector<int> missing;
    for (int level = 1; level <= highest; ++level)
        if (!levels.count(level)) missing.push_back(level);
    if (missing.empty()) return;
    // All gaps go into one problem, so an empty or missing table gives a single line, not a
    // hundred.
    problems.push_back(
        {c.valuesFile, "level",
         "rows missing for level " + ListOf(missing) + " (needed 1 to " + std::to_string(highest) + ")"});
}

// A mode's stages are numbered 1 to its highest number without gaps: stage selection walks them
// in order and the next stage of a won one is the number after it.
void CheckStageNumbers(const Resources&, const CheckedContent& c, ContentProblems& problems) {
    for (const auto& [mode, stages] : c.stages) {
        // Fresh for each mode, so two modes can both have a stage 1.
        std::set<int> seen;
        int highest = 0;
        for (const auto& stage : stages) {
            const int num = stage.record.stageNum;
            if (num < 1)
                problems.push_back(
                    {stage.file, "stageNum", "stage number " + std::to_string(num) + " is below 1"});
            else if (!seen.insert(num).second)
                problems.push_back(
                    {stage.file, "stageNum", "stage number " + std::to_string(num) + " is used twice"});
            // Numbers below 1 cannot lower this, as it starts at 0; they were reported above and
            // play no part in the search for gaps.
            highest = std::max(highest, num);
        }
        // A mode whose folder held nothing still has an entry, and front() below needs at least
        // one stage.
        if (stages.empty()) continue;
        std::vector<int> missing;
        // The highest number is present by definition, so the search stops before it. Stages 1, 2
        // and 5 give the missing numbers 3 and 4.
        for (int num = 1; num < highest; ++num)
            if (!seen.count(num)) missing.push_back(num);
        if (missing.empty()) continue;
        // A gap has no file of its own, so the folder of the mode's first stage is named.
        const std::string folder = std::filesystem::path(stages.front().file).parent_path().string();
        problems.push_back({folder, "stageNum",
                            "no stage " + ListOf(missing) + " (the stages are numbered 1 to " +
                                std::to_string(highest) + " without gaps)"});
    }
}

// Checks that each loot entry's idx exists among the records of its own kind. The list name goes
// into the field, so the third entry of the first-clear list is reported as
// "firstClearDropLootDatas[2].idx".
void CheckLoot(const FromFile<StageData>& stage, const std::string& listName,
               const std::vector<DropLootRef>& loot, const CheckedContent& c, ContentProblems& problems) {
    for (size_t i = 0; i < loot.size(); ++i) {
        if (!loot[i]) continue;  // an unreadable entry was reported when read
        const DropLootData& entry = *loot[i];
        const std::string field = listName + "[" + std::to_string(i) + "].idx";
        std::set<int> known;
        const char* what = nullptr;
        switch (entry.DropLootType()) {
            case DropLootType::Item:
                known = IdxsOf(c.items), what = "item";
                break;
            case DropLootType::Equipment:
                known = IdxsOf(c.equipments), what = "equipment";
                break;
            case DropLootType::Relic:
                known = IdxsOf(c.relics), what = "relic";
                break;
            case DropLootType::Character:
                known = IdxsOf(c.characters), what = "character";
                break;
            // Other loot types are not looked up here. The continue belongs to the for loop, not
            // the switch, so the code below is reached only with known and what both set.
            default:
                continue;
        }
        if (!known.count(entry.idx))
            problems.push_back(
                {stage.file, field, std::string("no ") + what + " " + std::to_string(entry.idx)});
    }
}

// Checks one enemy slot of a wave; at is its path inside the stage file. The empty and random
// markers are not character numbers and are let through, and the caller checks the list that a
// random slot draws from.
void CheckEnemySlot(const FromFile<StageData>& stage, const std::string& at, const EnemyCharacterData& enemy,
                    const std::set<int>& characters, ContentProblems& problems) {
    if (enemy.idx != EnemyCharacterData::EmptySlot && enemy.idx != EnemyCharacterData::RandomSlot &&
        !characters.count(enemy.idx))
        problems.push_back({stage.file, at + ".idx", "no character " + std::to_string(enemy.idx)});
    // The stats list is only held to account when the slot uses it; otherwise an incomplete or
    // empty list is fine.
    if (!enemy.useCustomStats) return;
    std::set<StatType> present;
    for (const BaseStat& stat : enemy.stats)
        present.insert(stat.statType);
    // Every missing stat type is gathered into one line, so a slot with an empty list gives one
    // problem instead of one per type.
    std::string missing;
    for (StatType type : AllStatTypes())
        if (!present.count(type)) missing += (missing.empty() ? "" : ", ") + StatTypeName(type);
    if (!missing.empty()) problems.push_back({stage.file, at + ".stats", "custom stats lack " + missing});
}

void CheckStageReferences(const Resources&, const CheckedContent& c, ContentProblems& problems) {
    // Built once for the whole run, because it is consulted for every enemy slot and every
    // random-list entry.
    const std::set<int> characters = IdxsOf(c.characters);
    for (const auto& [mode, stages] : c.stages) {
        for (const auto& stage : stages) {
            CheckLoot(stage, "dropLootDatas", stage.record.dropLootDatas, c, problems);
            CheckLoot(stage, "firstClearDropLootDatas", stage.record.firstClearDropLootDatas, c, problems);
            const auto& waves = stage.record.waveDatas;
            for (size_t w = 0; w < waves.size(); ++w) {
                const std::string wave = "waveDatas[" + std::to_string(w) + "]";
                bool drawsRandomly = false;
                for (size_t s = 0; s < waves[w].enemyCharacterDatas.size(); ++s) {
                    const auto& enemy = waves[w].enemyCharacterDatas[s];
                    // Accumulates over the slots, so a single random slot anywhere in the wave is
                    // enough to require a list.
                    drawsRandomly |= enemy.idx == EnemyCharacterData::RandomSlot;
                    CheckEnemySlot(stage, wave + ".enemyCharacterDatas[" + std::to_string(s) + "]", enemy,
                                   characters, problems);
                }
                // The entries are checked even if no slot draws from the list, so a bad number
                // shows up before a random slot is added.
                const auto& randoms = waves[w].randomEnemyList;
                for (size_t r = 0; r < randoms.size(); ++r)
                    if (!characters.count(randoms[r]))
                        problems.push_back({stage.file, wave + ".randomEnemyList[" + std::to_string(r) + "]",
                                            "no character " + std::to_string(randoms[r])});
                // Has to come after the slot loop, when the flag covers the whole wave. An empty
                // list is accepted as long as no slot draws from it.
                if (drawsRandomly && randoms.empty())
                    problems.push_back({stage.file, wave + ".randomEnemyList",
                                        "a slot draws a random enemy (idx -1) but the list is empty"});
            }
        }
    }
}

// The chain fixes the order in which these checks run and report. Register returns true, so &&
// carries on to the next one. The names appear in the output only when a check throws, as in
// "check level rows failed: ...".
const bool registered = ContentChecks::Register("unique idx", CheckUniqueIdxs) &&
                        ContentChecks::Register("first-run characters", CheckFirstRunCharacters) &&
                        ContentChecks::Register("grade coverage", CheckGradeCoverage) &&
                        ContentChecks::Register("level rows", CheckLevelRows) &&
                        ContentChecks::Register("stage numbers", CheckStageNumbers) &&
                        ContentChecks::Register("stage references", CheckStageReferences);

}  // namespace

}  // namespace ravenmark
