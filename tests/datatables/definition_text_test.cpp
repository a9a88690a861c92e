/*
 * Checks which text a definition shows: the localization row's text in the chosen language, or the
 * record's own when the row can't supply it. The first test passes key, field and language
 * straight to DefinitionText; the second goes through skills and items, which take the language
 * from UserInfoDatabase. Both rely on singletons that the fixture resets and fills.
 */
#include <gtest/gtest.h>

#include "battle/behaviours/BaseItem.h"
#include "battle/behaviours/BaseSkill.h"
#include "battle/behaviours/BehaviourText.h"
#include "data/localization/DefinitionText.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

struct DefinitionTextTest : ::testing::Test {
    HeadlessEngine engine;
    void SetUp() override {
        // Drops any language set by an earlier test; the second test needs the default at its
        // start.
        UserInfoDatabase::ResetInstance();
        // The rows are uneven on purpose: Equipment_7 has an empty jp, a kr unlike the record's
        // text and no description row, and Equipment_8 has no row.
        LocalizationDataTable::Inst().LoadFromText(R"([
            {"key": "Equipment_7_Name", "kr": "다른 이름", "en": "Hero's Sword", "jp": ""},
            {"key": "Skill_Fire_Strike_Name", "kr": "화염의 일격", "en": "Flame Strike", "jp": "炎の一撃"},
            {"key": "Item_2_Description", "kr": "마나", "en": "Restores mana.", "jp": "マナ回復"}
        ])",
                                                   "localization.json");
    }
    void TearDown() override {
        LocalizationDataTable::ResetInstance();
        UserInfoDatabase::ResetInstance();
    }
};

TEST_F(DefinitionTextTest, TheRowsTextInTheLanguageElseTheRecordsOwn) {
    struct Case {
        std::string stem;
        DefinitionTextField field;
        SystemLanguage language;
        std::string expected;
    };
    // The record's text is the same in each case, so only the first expectation comes from the
    // table; the others show the fallback.
    const Case cases[] = {
        {"Equipment_7", DefinitionTextField::Name, SystemLanguage::English, "Hero's Sword"},
        // Korean is the record's own text, even when the row's kr differs.
        {"Equipment_7", DefinitionTextField::Name, SystemLanguage::Korean, "영웅의 검"},
        {"Equipment_7", DefinitionTextField::Name, SystemLanguage::Japanese, "영웅의 검"},        // empty jp
        {"Equipment_7", DefinitionTextField::Description, SystemLanguage::English, "영웅의 검"},  // no row
        {"Equipment_8", DefinitionTextField::Name, SystemLanguage::English, "영웅의 검"},
        {"", DefinitionTextField::Name, SystemLanguage::English, "영웅의 검"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefinitionText(LocalizationDataTable::Inst(), c.stem, c.field, "영웅의 검", c.language),
                  c.expected)
            << c.stem << " " << static_cast<int>(c.language);
}

// Skills are named by their asset, items by the stack a copy counts; the player's language is used.
TEST_F(DefinitionTextTest, BehavioursAreNamedInThePlayersLanguage) {
    BaseSkill skill;
    skill.displayName = "화염의 일격";
    skill.textKey = SkillTextKey("Fire_Strike");
    BaseItem item;
    item.displayName = "마나 물약";
    item.description = "마나를 회복합니다.";
    // The 2 leads to the Item_2 row. The item holds only a pointer to this stack, so the stack
    // must stay alive while the item is being named.
    UserInventoryDatabase::UserItemData stack{2, 3};
    item.itemCombineData.userData = &stack;
    BaseSkill unnamed;  // a made skill of no asset
    EXPECT_EQ(BehaviourName(skill), "화염의 일격");
    // The row's kr is the shorter "마나", so this result can only be the record's own text.
    EXPECT_EQ(BehaviourDescription(item), "마나를 회복합니다.");
    // The same objects answer differently from here on, so the text is looked up at each call and
    // not stored when they are made.
    UserInfoDatabase::Inst().language = SystemLanguage::Japanese;
    EXPECT_EQ(BehaviourName(skill), "炎の一撃");
    EXPECT_EQ(BehaviourName(*skill.DeepCopy()), "炎の一撃");  // a combatant's copy keeps its key
    EXPECT_EQ(BehaviourDescription(item), "マナ回復");
    EXPECT_EQ(BehaviourName(item), "마나 물약");  // no name row
    // With no textKey set there is no row to find, and the displayName is used even in Japanese.
    EXPECT_EQ(BehaviourName(unnamed), unnamed.displayName);
}

}  // namespace
}  // namespace ravenmark
