#include <gtest/gtest.h>

#include "screens/book/BookView.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/home/HomeBottomToggleButton.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "tests/screens/GameSceneFixture.h"
#include "ui/ToggleButtonSystem.h"

namespace ravenmark {
namespace {

using ScreenTextsTest = GameSceneFixture;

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
    ASSERT_TRUE(view->IsActive() && view->curSelectCombineData);
    const GameData& shown = *view->curSelectCombineData->gameData;
    ASSERT_EQ(shown.gradeType, GradeType::A);
    ASSERT_EQ(shown.battlePositionType, BattlePositionType::Tanker);
    EXPECT_EQ(view->gradeText->text, "A 등급");
    EXPECT_EQ(view->positionText->text, "탱커");
}

}  // namespace
}  // namespace ravenmark
