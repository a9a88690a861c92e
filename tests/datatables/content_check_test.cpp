/*
 * Runs ContentChecks::Run on copies of the shipped content, each broken in one way, and looks for
 * the line that reports the break. A table pairs an edit with a fragment of the expected line; the
 * edits go through small helpers that read, replace and write text files. The fixture keeps one
 * temporary copy, which the loop rebuilds before each edit so that one break can't show up in the
 * next case. Another test runs the same checks on the built content itself and expects no
 * problems.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "data/content/ContentCheck.h"
#include "platform/ContentDirectory.h"

namespace ravenmark {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as empty text, which Replace then reports as text not found.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Overwrites the whole file, or creates it if the directory exists. The temporary stream closes at
// the end of the statement, so the text is written out before the checks read it.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Replaces the first `from` in the file by `to`; the case fails if the text is not there.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    size_t at = text.find(from);
    // A failed assertion leaves only this helper, before replace() could throw on npos. The
    // calling case goes on and checks the unbroken copy, so a second failure may follow.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    WriteFile(file, text.replace(at, from.size(), to));
}

// Ends each problem with a newline, so one string can be searched for a fragment and printed whole
// on failure.
std::string Lines(const ContentProblems& problems) {
    std::string all;
    for (const auto& problem : problems)
        all += problem.Line() + "\n";
    return all;
}

// Each case breaks one thing in a copy of the shipped content.
struct BreakCase {
    const char* name;
    // Receives the root of the temporary copy and must change files only below it.
    std::function<void(const fs::path&)> breakIt;
    const char* expectedLine;  // a fragment of one reported line
};

// Relative on purpose: joined to a root with /, an absolute path would replace the root.
const fs::path Stage1 = "GameData/StageData/0_Adventure/stage_001.json";

// Splices the fields in before the closing brace, so they must be JSON members with no trailing
// comma. The loot cases repeat a key that already stands here as an empty list and expect the
// later value to be the one checked.
std::string StageWith(const std::string& fields) {
    return R"({"stageNum": 1, "level": 1, "dropLootDatas": [], "firstClearDropLootDatas": [], )" + fields +
           "}";
}

// The edits search for exact text, spacing included, and some fragments quote counts and row
// positions of the shipped content. Changing that content can therefore mean changing a case here.
const BreakCase cases[] = {
    {"malformed JSON",
     [](const fs::path& root) { WriteFile(root / "GameData/Relic/01.json", "{\n  \"idx\": 1,\n  oops\n}"); },
     "Relic/01.json: malformed JSON at line 3, column 3"},
    {"unknown key",
     [](const fs::path& root) {
         // Adds a key in front of idx, so the file stays well-formed and keeps its idx.
         Replace(root / "GameData/Relic/01.json", "\"idx\"", "\"colour\": 1, \"idx\"");
     },
     "Relic/01.json: colour: unknown field of RelicData"},
    {"enumeration out of range",
     [](const fs::path& root) {
         Replace(root / "GameData/Equipment/01_B_검.json", "\"gradeType\": 0", "\"gradeType\": 9");
     },
     "01_B_검.json: gradeType: value 9 is not a GradeType (0 to 4)"},
    {"wrong JSON kind",
     [](const fs::path& root) { Replace(root / Stage1, "\"level\": 1,", "\"level\": \"high\","); },
     "stage_001.json: level: expected an integer, found a text"},
    {"unknown $type",
     [](const fs::path& root) {
         WriteFile(root / Stage1,
                   StageWith(R"("waveDatas": [], "dropLootDatas": [{"$type": "GoldDropLootData"}])"));
     },
     "stage_001.json: dropLootDatas[0].$type: unknown $type \"GoldDropLootData\""},
    {"enemy that is no character",
     [](const fs::path& root) {
         WriteFile(root / Stage1, StageWith(R"("waveDatas": [{"enemyCharacterDatas": [{"idx": 999}]}])"));
     },
     "stage_001.json: waveDatas[0].enemyCharacterDatas[0].idx: no character 999"},
    {"random list entry that is no character",
     [](const fs::path& root) {
         WriteFile(
             root / Stage1,
             StageWith(R"("waveDatas": [{"randomEnemyList": [500], "enemyCharacterDatas": [{"idx": -1}]}])"));
     },
     "stage_001.json: waveDatas[0].randomEnemyList[0]: no character 500"},
    {"loot that names no relic",
     [](const fs::path& root) {
         WriteFile(
             root / Stage1,
             StageWith(
                 R"("waveDatas": [], "firstClearDropLootDatas": [{"$type": "RelicDropLootData", "idx": 77}])"));
     },
     "stage_001.json: firstClearDropLootDatas[0].idx: no relic 77"},
    {"custom stats lacking stats",
     [](const fs::path& root) {
         // Gives only statType 0. The expected fragment stops after the first two lacking stats,
         // so the rest of that list is not pinned down.
         WriteFile(root / Stage1,
                   StageWith(R"("waveDatas": [{"enemyCharacterDatas": [{"idx": 1, "useCustomStats": true,
                                               "stats": [{"statType": 0, "basePoint": 10}]}]}])"));
     },
     "waveDatas[0].enemyCharacterDatas[0].stats: custom stats lack hp, hpRegen,"},
    {"missing first-run character",
     [](const fs::path& root) {
         // Renumbering keeps the row, so the table still loads and only the lookup of 4 fails.
         // Further lines about character 40 would not disturb the case.
         Replace(root / "GameData/Ravenmark - characterDataList.json", "{\"idx\": 4,", "{\"idx\": 40,");
     },
     "characterDataList.json: first-run character 4 is missing"},
    {"duplicate character idx",
     [](const fs::path& root) {
         // Positions count from 0: [4] is the later of the two rows with idx 3, and the report
         // points at that one.
         Replace(root / "GameData/Ravenmark - characterDataList.json", "{\"idx\": 5,", "{\"idx\": 3,");
     },
     "characterDataList.json: [4].idx: character idx 3 is used twice"},
    {"missing level row",
     [](const fs::path& root) {
         // Moves the row out of the range 1 to 100, leaving a hole at 57 while the number of rows
         // stays the same.
         Replace(root / "GameData/Ravenmark - valueDatas.json", "{\"level\": 57,", "{\"level\": 157,");
     },
     "valueDatas.json: level: rows missing for level 57 (needed 1 to 100)"},
    {"stage numbers with a gap",
     [](const fs::path& root) {
         Replace(root / "GameData/StageData/2_Boss/stage_002.json", "\"stageNum\": 2", "\"stageNum\": 999");
     },
     "2_Boss: stageNum: no stage 2, "},
    {"no stage 1", [](const fs::path& root) { fs::remove(root / Stage1); },
     "0_Adventure: stageNum: no stage 1 (the stages are numbered 1 to "},
    {"deleted character template",
     [](const fs::path& root) { fs::remove(root / "Characters/0_FIRE/1.json"); },
     "characterDataList.json: [0].idx: character 1 has no template Characters/0_FIRE/1.json"},
    {"deleted colour palette", [](const fs::path& root) { fs::remove(root / "GameData/Colors.json"); },
     "GameData/Colors.json: the colour palette is missing"},
    {"missing character table, named in the lines about it",
     [](const fs::path& root) { fs::remove(root / "GameData/Ravenmark - characterDataList.json"); },
     "GameData/Ravenmark - characterDataList.json: first-run character 4 is missing"},
    {"grade without equipment",
     [](const fs::path& root) {
         // Collects the paths before deleting, because whether a running directory_iterator
         // notices removed files is unspecified.
         std::vector<fs::path> sss;
         for (const auto& entry : fs::directory_iterator(root / "GameData/Equipment"))
             if (entry.path().filename().string().find("_SSS_") != std::string::npos)
                 sss.push_back(entry.path());
         for (const fs::path& file : sss)
             fs::remove(file);
     },
     "GameData/Equipment: gradeType: no equipment of grade SSS"},
    {"shop entry selling nothing",
     [](const fs::path& root) {
         Replace(root / "GameData/Scenes/ShopView.json", "\"uid\": \"coin_pack_1\"",
                 "\"uid\": \"coin_pak_1\"");
     },
     "ShopView.json: categories[2].entries[0].uid: the shop sells no product 'coin_pak_1'"},
    {"shop category overflowing its rows",
     [](const fs::path& root) {
         // With 4 entries in a row the two rows hold 8, just enough for this category; with 2 they
         // hold 4, and its 8 entries overflow.
         Replace(root / "GameData/Scenes/ShopView.json", "\"entriesPerRow\": 4", "\"entriesPerRow\": 2");
     },
     "GameData/Scenes/ShopView.json: categories[1].entries: 8 entries, but a category shows 4 (2 rows of "
     "entriesPerRow)"},
    {"shop video granting nothing",
     [](const fs::path& root) {
         Replace(root / "GameData/Scenes/ShopView.json", "\"uid\": \"stone_free_1\"",
                 "\"uid\": \"diamond_free_1\"");
     },
     "ShopView.json: categories[0].entries[1].uid: no free video reward 'diamond_free_1'"},
    {"book categories short of one",
     [](const fs::path& root) { Replace(root / "GameData/Scenes/BookView.json", ", \"Relic\"]", "]"); },
     "GameData/Scenes/BookView.json: categoryLabelKeys: needs one key per category"},
    {"definition named in one language but not another",
     [](const fs::path& root) {
         // The key stays but its text is empty, which has to count as not written.
         Replace(root / "GameData/Ravenmark - localizationList.json", "\"jp\": \"炎の一撃\"", "\"jp\": \"\"");
     },
     "Skill Fire_Strike's name (\"Skill_Fire_Strike_Name\") is written in kr, en but not in jp"},
    {"definition row of no definition",
     [](const fs::path& root) {
         Replace(root / "GameData/Ravenmark - localizationList.json", "\"Relic_3_Name\"",
                 "\"Relic_99_Name\"");
     },
     "\"Relic_99_Name\": there is no Relic 99 in the content"},
    {"missing table",
     [](const fs::path& root) { fs::remove(root / "GameData/Ravenmark - localizationList.json"); },
     "GameData/Ravenmark - localizationList.json: missing table"},
};

struct ContentCheckTest : ::testing::Test {
    // The process id keeps test programs running at the same time out of each other's copy.
    fs::path root = fs::temp_directory_path() / ("ravenmark-content-check-" + std::to_string(getpid()));
    void SetUp() override {
        // Clearing first makes SetUp repeatable: without it, fs::copy would fail on the files
        // already there.
        fs::remove_all(root);
        fs::copy(ravenmark::BuiltContentDirectory(), root, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(ContentCheckTest, TheShippedContentIsClean) {
    // Reads the built directory rather than the copy, so the result doesn't depend on the copying.
    ContentProblems problems = ContentChecks::Run(ravenmark::BuiltContentDirectory());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentCheckTest, EachKindOfProblemIsReportedOnItsOwnLine) {
    for (const BreakCase& c : cases) {
        // Called again by hand to undo the previous case's break; the framework calls it only once
        // per test.
        SetUp();
        c.breakIt(root);
        // A break may cause several lines, and one match is enough. The last check puts a newline
        // in front of this text so that a first line starting with ": ", with no file name, is
        // caught too.
        std::string lines = Lines(ContentChecks::Run(root.string()));
        EXPECT_NE(lines.find(c.expectedLine), std::string::npos) << c.name << ":\n" << lines;
        // Every line names its file.
        EXPECT_EQ(("\n" + lines).find("\n: "), std::string::npos) << c.name << ":\n" << lines;
    }
}

}  // namespace
}  // namespace ravenmark
