/*
 * Builds interface widgets under the fixture's canvas through a ViewBuilder and checks what they
 * laid out, kept or reported. The grid tests drive IconGrid through SetCount and its callbacks.
 * The others build a tab bar, a currency bar, a button and a popup, then look up their objects or
 * compare positions with CentreOf.
 */
#include <gtest/gtest.h>

#include "ui/UiFixture.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/CurrencyBar.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/TabBar.h"

namespace ravenmark {
namespace {

struct WidgetsTest : UiFixture {
    ViewBuilder root{canvas};
};

// Midpoint of the two offsets: (10, 20) and (30, 60) give (20, 40). Anchors are not added in, so
// compare only objects that are anchored alike.
Vector2 CentreOf(const GameObject* object) {
    const RectLayout* layout = object->GetComponent<RectLayout>();
    return (layout->offsetMin + layout->offsetMax) * 0.5f;
}

TEST_F(WidgetsTest, AGridHasARowPerStartedGroupOfEntriesAndHidesTheCellsPastTheCount) {
    IconGrid* grid = IconGrid::Build(root, "Grid", {0, 0}, {1000, 400}, 4, 160);
    std::vector<int> drawn;
    grid->refreshCell = [&](IconCell&, int k) { drawn.push_back(k); };
    grid->SetCount(9);
    // With four cells to a row, 9 entries lie as 4 + 4 + 1, so a row begun by a single entry
    // counts.
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Entry 5 starts the second row, under entry 1.
    EXPECT_FLOAT_EQ(CentreOf(grid->Cell(5)->gameObject()).x, CentreOf(grid->Cell(1)->gameObject()).x);
    EXPECT_LT(CentreOf(grid->Cell(5)->gameObject()).y, CentreOf(grid->Cell(1)->gameObject()).y);

    grid->SetCount(2);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cells.size(), 9u);  // kept for later
    // The cells vector counts from 0 and Cell() from 1: cells[2] is entry 3, the first past the
    // count, which Cell() no longer returns.
    EXPECT_FALSE(grid->cells[2]->gameObject()->activeSelf());
    EXPECT_EQ(grid->Cell(3), nullptr);
}

TEST_F(WidgetsTest, PressingACellTellsItsEntryNumber) {
    IconGrid* grid = IconGrid::Build(root, "Grid", {0, 0}, {1000, 400}, 4, 160);
    int pressed = 0;
    grid->onCellClick = [&](int k) { pressed = k; };
    grid->SetCount(6);
    grid->Cell(6)->button->Click();
    EXPECT_EQ(pressed, 6);
}

TEST_F(WidgetsTest, HiddenTabsTakeNoRoomAndTheHighlightFollowsTheTab) {
    TabBar bar = BuildTabBar(root, {{"a", ""}, {"b", ""}, {"c", ""}});
    bar.tabs[1]->SetActive(false);
    bar.LayOutShownTabs();
    // The shown tabs are centred on x = 0, so these two have opposite centres.
    EXPECT_FLOAT_EQ(CentreOf(bar.tabs[0]).x, -CentreOf(bar.tabs[2]).x);
    bar.MoveHighlightTo(bar.tabs[2]);
    EXPECT_FLOAT_EQ(CentreOf(bar.highlight).x, CentreOf(bar.tabs[2]).x);
}

TEST_F(WidgetsTest, TheCurrencyBarNamesEachAmountByItsCurrency) {
    CurrencyBar bar = BuildCurrencyBar(root);
    EXPECT_EQ(bar.AmountOf(MoneyType::RelicsStone),
              bar.object->FindDeep("RelicsStoneText")->GetComponent<Text>());
    EXPECT_EQ(bar.AmountOf(MoneyType::Other), nullptr);
}

TEST_F(WidgetsTest, AButtonShowsItsOwnLabelOnly) {
    LabeledButton ok = AddPrimaryButton(root.Child("ButtonOk"), nullptr, "ui_ok");
    EXPECT_EQ(ok.label->text, "ui_ok");
    // The face is interface art, never a sprite drawn with a label of its own.
    EXPECT_EQ(ok.face->sprite.rfind("UI:", 0), 0u);
    ViewBuilder popup = root.Child("Popup");
    BuildPopupPanel(popup, 600, 300);
    EXPECT_NE(popup.object()->Find("RootView/Dim"), nullptr);
}

}  // namespace
}  // namespace ravenmark
