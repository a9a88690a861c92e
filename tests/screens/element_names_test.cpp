/*
 * Compares the filter button labels of three screens with one list of names, so a screen with a
 * different name, order or number of buttons fails.
 */
#include <gtest/gtest.h>

#include "screens/book/BookView.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "tests/screens/GameSceneFixture.h"

namespace ravenmark {
namespace {

using ElementNamesTest = GameSceneFixture;

// Keeps the buttons' order, so one vector comparison checks the names, their order and their
// number together. Each button must already have its label built.
std::vector<std::string> LabelsOf(const std::vector<LabeledButton>& buttons) {
    std::vector<std::string> labels;
    for (const LabeledButton& button : buttons)
        labels.push_back(button.label->text);
    return labels;
}

// The character screen, the stage screen's character list and the book name the elements alike.
TEST_F(ElementNamesTest, EveryElementFilterReadsTheSameNames) {
    const std::vector<std::string> names = {"전체", "불", "물", "풀", "빛", "암", "일반"};
    EXPECT_EQ(LabelsOf(CharacterInfoView::Inst()->filterButtons), names);
    EXPECT_EQ(LabelsOf(LeftStageCharacterListPopup::Inst()->filterButtons), names);
    EXPECT_EQ(LabelsOf(BookView::Inst()->filterButtons), names);
}

}  // namespace
}  // namespace ravenmark
