/*
 * Checks which content files count towards the replay digest. Each test builds a small content
 * tree in a temporary folder, takes the digest, rewrites or adds files and compares it with a
 * second digest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/replay/ContentDigest.h"

namespace ravenmark {
namespace {

namespace fs = std::filesystem;

class ContentDigestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share a
        // folder.
        root = fs::temp_directory_path() /
               ("ravenmark-digest-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted earlier run may have left files that would enter the digest.
        fs::remove_all(root);
        for (const char* name : {"Characters/0_FIRE/Ignis.json", "GameData/Ravenmark - localizationList.json",
                                 "GameData/Scenes/HomeView.json", "GameData/Colors.json", "README.md"})
            Write(name, "{}");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a digest is taken.
        std::ofstream(root / name) << text;
    }
    fs::path root;
};

TEST_F(ContentDigestTest, TextsScreenSettingsAndNotesLeaveTheDigestAsItWas) {
    const std::string before = replay::ContentDigest(root.string());
    Write("GameData/Ravenmark - localizationList.json", "{\"rows\": []}");
    Write("GameData/Scenes/HomeView.json", "{\"tabs\": []}");
    Write("GameData/Scenes/ShopView.json", "{}");
    Write("GameData/Colors.json", "{\"red\": 1}");
    Write("README.md", "a note");
    EXPECT_EQ(replay::ContentDigest(root.string()), before);
}

TEST_F(ContentDigestTest, AChangedOrAddedBattleFileChangesTheDigest) {
    const std::string before = replay::ContentDigest(root.string());
    Write("Characters/0_FIRE/Ignis.json", "{\"speed\": 101}");
    const std::string changed = replay::ContentDigest(root.string());
    EXPECT_NE(changed, before);
    // Compared with the digest after the edit, so the added file alone must make the difference.
    Write("Skills/Strike.json", "{}");
    EXPECT_NE(replay::ContentDigest(root.string()), changed);
}

}  // namespace
}  // namespace ravenmark
