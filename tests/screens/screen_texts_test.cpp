/*
 * Checks that texts the screens compose in code come out in the player's language: filter names, a
 * character's grade and position, loot names and the equipment counters. Tabs are switched through
 * ToggleButtonSystem, which opens the view and has it write its texts, while the loot test builds
 * an icon of its own and opens the popup from it.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "data/stages/DropLootData.h"

#include "screens/book/BookView.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/home/HomeBottomToggleButton.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "screens/loot/LootNamePopup.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "tests/screens/GameSceneFixture.h"
#include "ui/ToggleButtonSystem.h"

namespace ravenmark {
namespace {

using ScreenTextsTest = GameSceneFixture;

// The unnamed namespace gives this file its own copy, so a function of the same name in another
// test file does not clash at link time.
std::vector<std::string> LabelsOf(const std::vector<LabeledButton>& buttons) {
    std::vector<std::string> labels;
    for (const LabeledButton& button : buttons)
        labels.push_back(button.label->text);
    return labels;
}

// The character screen, the stage screen's character list and the book name the elements alike.
TEST_F(ScreenTextsTest, EveryElementFilterReadsTheSameNames) {
    const std::vector<std::string> names = {"전체", "불", "물", "풀", "빛", "암", "일반"};
    EXPECT_EQ(LabelsOf(CharacterInfoView::Inst()->filterButtons), names);
    EXPECT_EQ(LabelsOf(LeftStageCharacterListPopup::Inst()->filterButtons), names);
    EXPECT_EQ(LabelsOf(BookView::Inst()->filterButtons), names);
}

// The character screen's grade line and position are no English words on a Korean screen.
TEST_F(ScreenTextsTest, TheCharacterInformationReadsInThePlayersLanguage) {
    ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 4);
    CharacterInfoView* view = CharacterInfoView::Inst();
    // No character is clicked, so opening the tab must select one by itself. The assertion also
    // guards the pointer followed on the next line.
    ASSERT_TRUE(view->IsActive() && view->curSelectCombineData);
    const GameData& shown = *view->curSelectCombineData->gameData;
    // The expected words below hold only for a grade A tanker, so a different first character
    // stops the test here instead of looking like a translation error.
    ASSERT_EQ(shown.gradeType, GradeType::A);
    ASSERT_EQ(shown.battlePositionType, BattlePositionType::Tanker);
    EXPECT_EQ(view->gradeText->text, "A 등급");
    EXPECT_EQ(view->positionText->text, "탱커");
    view->ButtonSkillInfo(1);
    EXPECT_EQ(view->skillTypeText->text, "액티브");
}

// A tapped currency, experience or scroll reward is named in words, not by its kind's code name.
TEST_F(ScreenTextsTest, ALootNameReadsInThePlayersLanguage) {
    LootNamePopup* popup = LootNamePopup::Inst();
    // Built under the popup's own parent. This one icon serves every record below, so each
    // InitLootInfo has to replace what the last one left.
    auto* icon = DropLootInfoIcon::Build(ViewBuilder(popup->gameObject()->parent()), "Icon", 120);
    auto money = std::make_shared<MoneyDropLootData>();
    money->detailLootType = MoneyType::TransStone;
    auto scroll = std::make_shared<ScrollDropLootData>();
    scroll->detailLootType = LootScrollType::RareEquipmentScroll;
    const std::pair<std::shared_ptr<const DropLootData>, std::string> cases[] = {
        {money, "초월석"}, {std::make_shared<ExpDropLootData>(), "경험치"}, {scroll, "레어 장비 스크롤"}};
    for (const auto& [record, name] : cases) {
        icon->InitLootInfo(record, false);
        // The test does not close the popup between cases, so each press must overwrite the
        // earlier name.
        icon->ButtonOpenInfoPopup();
        ASSERT_TRUE(popup->IsActive());
        EXPECT_EQ(popup->displayText->text, name);
    }
    // The relic's word is read from the icon's own cell, without opening the popup.
    auto relic = std::make_shared<RelicDropLootData>();
    relic->idx = 1;
    icon->InitLootInfo(relic, false);
    EXPECT_EQ(icon->cell->topText->text, "유물") << "a relic's tag where others show their grade";
}

// The counters a screen writes itself read in the player's language too; Korean keeps the design's texts.
TEST_F(ScreenTextsTest, TheEquipmentTabsCountersReadInThePlayersLanguage) {
    // No equipment is granted, so the count stays 0/300 in each row and only the wording changes
    // with the language.
    const std::tuple<SystemLanguage, std::string, std::string> cases[] = {
        {SystemLanguage::Korean, "보유 장비 개수 : 0/300", "보유중인 장비가 없습니다."},
        {SystemLanguage::English, "Equipment held: 0/300", "No equipment held."},
        {SystemLanguage::Japanese, "所持装備数 : 0/300", "所持している装備がありません。"}};
    for (const auto& [language, count, empty] : cases) {
        info().language = language;
        // Setting the language rewrites nothing here by itself. From the second round on, tab 3 is
        // still open from the round before, so going through tab 1 makes the return a real switch
        // that opens the equipment view again and writes its texts anew.
        ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 1);
        ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 3);
        EXPECT_EQ(EquipmentView::Inst()->storedCountText->text, count);
        EXPECT_EQ(EquipmentView::Inst()->details.nameText->text, empty);
    }
}

}  // namespace
}  // namespace ravenmark
