/*
 * Checks text lookup by key and language, first on a small table and then through the lookup
 * function that start-up gives to the game. When no text can be found the key itself comes back,
 * so a missing translation shows up as its key. The second test works on shared singletons and
 * puts them back at the end.
 */
#include <gtest/gtest.h>

#include "data/localization/LocalizationDataTable.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/DataTableWiring.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

struct LocalizationTest : ::testing::Test {
    HeadlessEngine engine;
    LocalizationDataTable table;
    void SetUp() override {
        UserInfoDatabase::ResetInstance();
        // Home appears twice and once more in lower case, which tests that the first exact match
        // wins. Its empty Japanese text tests the fallback to the key, which must not move on to
        // the second Home.
        table.LoadFromText(R"([
            {"key": "Home", "kr": "홈", "en": "Home!", "jp": ""},
            {"key": "home", "kr": "작은 홈", "en": "small home", "jp": "ほーむ"},
            {"key": "Home", "kr": "두 번째", "en": "second", "jp": "second"}
        ])",
                           "localization.json");
    }
    void TearDown() override { UserInfoDatabase::ResetInstance(); }
};

TEST_F(LocalizationTest, LooksUpTheFirstExactKeyInTheLanguage) {
    struct Case {
        std::string key;
        SystemLanguage language;
        std::string expected;
    };
    // Language 0 selects none of the texts, so it ends in the same fallback.
    const Case cases[] = {
        {"Home", SystemLanguage::Korean, "홈"},           {"Home", SystemLanguage::English, "Home!"},
        {"Home", SystemLanguage::Japanese, "Home"},    // empty text: the key itself
        {"home", SystemLanguage::Japanese, "ほーむ"},  // case matters
        {"HOME", SystemLanguage::Korean, "HOME"},      // not a key: unchanged
        {"Home", static_cast<SystemLanguage>(0), "Home"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FindOfKey(c.key, c.language), c.expected)
            << c.key << " " << static_cast<int>(c.language);
}

// The game looks its texts up in the player's language (the start-up wiring).
TEST_F(LocalizationTest, TheGameFollowsThePlayersLanguage) {
    InstallDataTableWiring();
    // Copies the fixture's table into the singleton that the wired lookup reads, so no shipped
    // content has to be loaded.
    LocalizationDataTable::Inst() = table;
    EXPECT_EQ(MainSystem::Steps().findOfKey("home"), "작은 홈");
    // The language is read at each lookup, so a change takes effect without installing the wiring
    // again.
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    EXPECT_EQ(MainSystem::Steps().findOfKey("home"), "small home");
    LocalizationDataTable::ResetInstance();
    // The loaders and the lookup function outlive this test and would otherwise stay in place for
    // the next one.
    DataBaseRoot::gameDataLoaders.clear();
    MainSystem::Steps().findOfKey = nullptr;
}

}  // namespace
}  // namespace ravenmark
