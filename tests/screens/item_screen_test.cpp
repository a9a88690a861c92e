/*
 * Checks the item screen's texts, list and selection against the inventory as items are granted,
 * bought or refused. ActiveAction opens the view on the current state, and the button methods are
 * then called directly in place of taps.
 */
#include <gtest/gtest.h>

#include "player/GrantNotice.h"
#include "screens/items/ItemInfoView.h"
#include "tests/screens/GameSceneFixture.h"

namespace ravenmark {
namespace {

struct ItemScreenTest : GameSceneFixture {
    ItemInfoView* view() { return ItemInfoView::Inst(); }
};

TEST_F(ItemScreenTest, TheDetailsAndTheStoragePanelReadTheirStates) {
    view()->ActiveAction();
    EXPECT_EQ(view()->infoText->text, "보유중인 아이템이 없습니다.");
    EXPECT_EQ(view()->storedCountText->text, "보유 아이템 개수 : 0/10");
    EXPECT_EQ(view()->upgradeButtonText->text, "강화하기");
    GrantItem(1, 3);
    GrantItem(1, 2);  // the same item: one pair, its count rises
    // Nothing reopens the view after the grants, so they must reach its list themselves. The click
    // below counts from 1 and needs this entry to exist.
    ASSERT_EQ(view()->itemCombineDatas.size(), 1u);
    view()->ButtonClick(1);
    EXPECT_EQ(view()->nameText->text, "회복 물약");
    EXPECT_EQ(view()->gradeText->text, "B 등급");
    // The level is written straight into the inventory, so the view has to be opened again to show
    // it. At 20 no upgrade is left, and pressing the button must give only a message.
    inventory().itemMaxCountLevel = 20;
    view()->ActiveAction();
    EXPECT_EQ(view()->upgradeButtonText->text, "Max");
    EXPECT_EQ(view()->nextCountText->text, "-");
    EXPECT_EQ(view()->curCountText->text, "x105");
    view()->ButtonCountUpgrade();
    EXPECT_EQ(TakeMessage(), "더 이상 강화할 수 없습니다.");
}

TEST_F(ItemScreenTest, AFirstLotShowsAnItemHeldInTheDetails) {
    info().AddMoneyPoint(MoneyType::Coin, 5000);
    view()->ActiveAction();
    view()->ButtonBuyItemLotByNormal(1);
    EXPECT_EQ(TakeMessage(), "");
    ASSERT_EQ(view()->itemCombineDatas.size(), 1u);
    // Compares addresses: the selection must be the list's own entry, not an equal copy.
    EXPECT_EQ(view()->curSelectCombineData, view()->itemCombineDatas.front().get());
    EXPECT_EQ(view()->nameText->text, view()->itemCombineDatas.front()->gameData->displayName);
    EXPECT_NE(view()->infoText->text, "보유중인 아이템이 없습니다.");
}

TEST_F(ItemScreenTest, AFullStorageRefusesTheLotAndPaysNothing) {
    GrantItem(1, 10);
    info().AddMoneyPoint(MoneyType::Coin, 100000);
    // Saved before the snapshot so that it already holds the ten items and the coins; otherwise a
    // later save of these alone could look like a payment.
    inventory().Save();
    info().Save();
    view()->ActiveAction();
    const auto before = Stored();
    view()->ButtonBuyItemLotByNormal(1);
    EXPECT_EQ(TakeMessage(), "더 이상 구매할 수 없습니다.\n최대 보유량을 강화해주세요.");
    EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace ravenmark
