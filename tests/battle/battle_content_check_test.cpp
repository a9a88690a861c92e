/*
 * Copies the built content to a temporary directory, damages a few files there and checks that a
 * single ContentChecks run reports each fault under its field path. The built content itself is
 * never written to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/content/ContentCheck.h"
#include "platform/ContentDirectory.h"

namespace ravenmark {
namespace {

namespace fs = std::filesystem;

// The field must match exactly, while the message only has to contain the fragment. The file a
// problem came from is not compared.
bool Reports(const ContentProblems& problems, const std::string& field, const std::string& fragment) {
    for (const ContentProblem& p : problems) {
        if (p.field == field && p.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

TEST(BattleContentCheckTest, BrokenSkillsAndMissingSkillAssetsAreNamed) {
    const fs::path root = fs::temp_directory_path() / ("ravenmark-skills-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier run that had the same process id and stopped before its own
    // cleanup.
    fs::remove_all(root);
    fs::copy(ravenmark::BuiltContentDirectory(), root, fs::copy_options::recursive);
    // The misspelled keys are deliberate. Each stream is a temporary, so its file is closed at the
    // end of the statement, before the check reads it.
    std::ofstream(root / "Skills" / "Broken.json") << R"({"skillData": {"$type": "BaseSkill", "useCots": 3,
        "behaviourSequenceDatas": [{"$type": "DamageBehaviourSequenceData", "usePiont": 1},
                                   {"$type": "NoSuchStep"}]}})";
    std::ofstream(root / "Skills" / "Typed.json")
        << R"({"skillData": {"$type": "BaseSkill", "loopCount": "two"}})";
    // Directory order is unspecified, so this may be any entry; the expectation below relies only
    // on "Missing" being at index 1.
    const fs::path character = *fs::directory_iterator(root / "Characters" / "0_FIRE");
    std::ofstream(character) << R"({"name": "x", "skills": ["Basic_Attack", "Missing"]})";
    std::ofstream(root / "GameData" / "Item" / "01_B.json") << R"({"idx": 1, "gradeType": 0,
        "itemData": {"$type": "BaseItem", "displayName": "빈 병", "behaviourSequenceDatas": []}})";

    // Every problem at once, each with its path into the file.
    const ContentProblems problems = ContentChecks::Run(root.string());
    EXPECT_TRUE(
        Reports(problems, "skillData.behaviourSequenceDatas[1].$type", "unknown $type \"NoSuchStep\""));
    EXPECT_TRUE(Reports(problems, "skillData.loopCount", "expected an integer"));
    EXPECT_TRUE(Reports(problems, "skills[1]", "no skill asset Skills/\"Missing\""));
    EXPECT_TRUE(Reports(problems, "skillData.useCots", "unknown field of BaseSkill"));
    EXPECT_TRUE(Reports(problems, "skillData.behaviourSequenceDatas[0].usePiont",
                        "unknown field of DamageBehaviourSequenceData"));
    EXPECT_TRUE(Reports(problems, "itemData.behaviourSequenceDatas", "the item has no step"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace ravenmark
