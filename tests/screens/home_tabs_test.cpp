/*
 * Presses the home scene's buttons by path and checks that what happens in one place reaches the
 * others. A tab press swaps the view shown, a summon or a grant has to reach the character list,
 * and a spending screen's refresh has to rewrite the home bar. The player's databases are the
 * shared state: the tests change or read them directly and compare the screens with them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "player/CharacterCombineList.h"
#include "player/GrantNotice.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "screens/ScreenFixture.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/home/HomeView.h"
#include "screens/items/ItemInfoView.h"
#include "screens/relics/RelicInfoView.h"
#include "screens/stages/BattleSelectView.h"
#include "screens/summon/SummonView.h"

namespace ravenmark {
namespace {

const std::string kBar = "HomeView/RootView/BottomBar/";
const std::string kTabs = "HomeView/RootView/TabViews/";
// Must stay below kTabs: globals of one file are initialised in the order they are defined, and
// this one reads kTabs.
const std::string kSummon = kTabs + "SummonView/RootView/";

struct HomeTabsTest : ScreenFixture {
    UserInfoDatabase& info() { return UserInfoDatabase::Inst(); }
    // Whether the character tab lists the character, under its current filter.
    static bool Listed(const std::string& uid) {
        // Matches by uid, not idx: the grant test below asks for an idx the player already holds,
        // so an idx match could pass on the older entry.
        for (const CharacterCombineData& entry : CharacterInfoView::Inst()->characterSortCombineDatas)
            if (entry.userData->uid == uid) return true;
        return false;
    }
};

TEST_F(HomeTabsTest, TheSummonAndCharacterTabsEachShowTheirViewAlone) {
    ASSERT_TRUE(Shown(kBar + "Tab2"));
    ASSERT_TRUE(Shown(kBar + "Tab4"));
    Press(kBar + "Tab2");
    EXPECT_TRUE(Shown(kSummon + "ButtonRates"));
    EXPECT_FALSE(Shown(kTabs + "BattleSelectView/RootView"));
    Press(kBar + "Tab4");
    EXPECT_TRUE(Shown(kTabs + "CharacterInfoView/RootView/CharacterList"));
    // The first press showed this button, so finding it hidden now proves that the switch closed
    // the summon view.
    EXPECT_FALSE(Shown(kSummon + "ButtonRates"));
    // Every first-run character is listed on the character tab.
    for (const auto& character : UserCharacterDatabase::Inst().characters)
        EXPECT_TRUE(Listed(character.uid)) << character.uid;
}

TEST_F(HomeTabsTest, ASummonFromItsTabLowersTheCoinsOnTheBarAndListsTheNewCharacter) {
    info().AddMoneyPoint(MoneyType::Coin, 10000);
    // Read after the 10000 coins are added, so the bar must end at the starting balance: with 500
    // coins at first, this is 10500 and the text must read "500".
    const int64_t before = info().GetMoneyPoint(MoneyType::Coin);
    HomeView* home = HomeView::Inst();
    home->RefreshAllMoneys();
    Press(kBar + "Tab2");
    Press(kSummon + "ButtonCategory2");
    Press(kSummon + "CategoryView2/RareCharacterLotByStone/ButtonBuy1");
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(home->coinText->text, std::to_string(before - 10000));

    // The newest character is taken from the end of the roster, and its uid is copied before the
    // tab changes.
    const std::string summoned = UserCharacterDatabase::Inst().characters.back().uid;
    Press(kBar + "Tab4");
    EXPECT_TRUE(Listed(summoned));
}

TEST_F(HomeTabsTest, ACharacterGrantedOutsideTheScreensJoinsTheOneCharacterList) {
    const int idx = UserCharacterDatabase::Inst().characters.front().idx;
    const std::string granted = GrantCharacter(idx).uid;  // as a stage drop or a shop pack grants it
    // Checked before the tab is opened, so the grant itself must have updated the shared list, not
    // the view on opening.
    EXPECT_NE(CharacterCombineList::Shared().FindCharacterCombineData(granted), nullptr);
    Press(kBar + "Tab4");
    EXPECT_TRUE(Listed(granted));
}

// Each screen that spends currency is handed the home bar's refresh.
TEST_F(HomeTabsTest, EverySpendingScreenRefreshesTheHomeBar) {
    // Four entries copy a callback the screen was given, which may be empty; the lambda never is.
    // Calling an empty std::function throws, hence the assertion before each call.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"summon", SummonView::Inst()->refreshAllMoneys},
        {"characters", [] { CharacterInfoView::Inst()->RefreshMoneys(); }},
        {"equipment", EquipmentView::Inst()->refreshAllMoneys},
        {"items", ItemInfoView::Inst()->refreshAllMoneys},
        {"relics", RelicInfoView::Inst()->refreshAllMoneys},
    };
    HomeView* home = HomeView::Inst();
    for (const auto& [name, refresh] : screens) {
        ASSERT_TRUE(refresh) << name;
        // Raising the balance each round makes the bar's text out of date, so a refresh that does
        // nothing fails. From a balance of 0 the five rounds expect 3, 6, 9, 12 and 15.
        info().AddMoneyPoint(MoneyType::TransStone, 3);
        refresh();
        EXPECT_EQ(home->transStoneText->text, std::to_string(info().GetMoneyPoint(MoneyType::TransStone)))
            << name;
    }
}

}  // namespace
}  // namespace ravenmark
