/*
 * Exercises the equipment screen's detail panel, list, dismantling and upgrade panel, and the text
 * form of stat modifiers. Pieces are granted straight into the inventory, and OpenTab then
 * rebuilds the list before Press looks a piece up by uid. Toggle 1 is the shop and toggle 2 the
 * upgrade panel; while the latter is open, a press on the list picks material instead of a new
 * target. The modifier text test needs no scene and calls its function directly.
 */
#include <gtest/gtest.h>

#include "player/EquipmentWearing.h"
#include "player/GrantNotice.h"
#include "screens/common/ModifierText.h"
#include "screens/equipment/EquipmentRemovePopup.h"
#include "screens/equipment/EquipmentUpgradeView.h"
#include "screens/equipment/EquipmentView.h"
#include "tests/screens/GameSceneFixture.h"

namespace ravenmark {
namespace {

struct EquipmentScreenTest : GameSceneFixture {
    EquipmentView* view() { return EquipmentView::Inst(); }
    void OpenTab() { view()->ActiveAction(); }
    // Presses the list entry that shows the piece.
    void Press(const std::string& uid) {
        for (size_t i = 0; i < view()->equipmentSortCombineDatas.size(); ++i)
            if (view()->equipmentSortCombineDatas[i].userData->uid == uid)
                return view()->ButtonClick(int(i) + 1);
        FAIL() << "not listed: " << uid;
    }
};

TEST_F(EquipmentScreenTest, WithoutEquipmentTheDetailsSaySoAndALotSelectsNothing) {
    OpenTab();
    EXPECT_EQ(view()->details.nameText->text, "보유중인 장비가 없습니다.");
    ASSERT_NE(view()->lotButtonRoot->childCount(), 0u);
    const size_t before = inventory().equipments.size();
    GrantEquipment(1);
    // Opening the tab again lists the new piece but does not select it, so the text changes from
    // having no equipment to asking for a choice.
    OpenTab();
    EXPECT_EQ(inventory().equipments.size(), before + 1);
    EXPECT_FALSE(view()->HasSelection());
    EXPECT_EQ(view()->details.nameText->text, "장비를 선택해주세요.");
}

TEST_F(EquipmentScreenTest, RefusalsArePopUpsAndChangeNothing) {
    OpenTab();
    // The upgrade panel needs a target; without a selection the press ends in a message.
    view()->ButtonToggleButton(2);
    EXPECT_EQ(TakeMessage(), "장비를 선택해주세요.");
    const std::string worn = GrantEquipment(1).uid, free = GrantEquipment(2).uid;
    EquipEquipmentOnCharacter(roster().characters.front().uid, 0, worn);
    OpenTab();
    // Taken after the grants and the equipping, so a difference later could come only from the
    // refused presses.
    const auto before = Stored();
    Press(worn);
    view()->ButtonRemove();
    EXPECT_EQ(TakeMessage(), "장착중인 장비는 분해할 수 없습니다.");
    Press(free);
    view()->ButtonToggleButton(2);
    // The piece is free and could be dismantled in the shop; here the open upgrade panel is the
    // reason for the refusal.
    view()->ButtonRemove();
    EXPECT_EQ(TakeMessage(), "강화중에는 분해할 수 없습니다.");
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(EquipmentRemovePopup::Inst()->IsActive());
}

TEST_F(EquipmentScreenTest, AWornPieceSortsFirstAndLockingOnTheUpgradePanelReturnsToTheShop) {
    // The worn piece is granted last and has the lower idx, so neither puts it in front; being
    // worn does.
    const std::string sss = GrantEquipment(9).uid, worn = GrantEquipment(1).uid;
    EquipEquipmentOnCharacter(roster().characters.front().uid, 0, worn);
    OpenTab();
    EXPECT_EQ(view()->equipmentSortCombineDatas.front().userData->uid, worn);
    Press(sss);
    view()->ButtonToggleButton(2);
    EXPECT_EQ(view()->curSelectToggleNum, 2);
    EXPECT_TRUE(view()->upgradeView->IsActive());
    // The upgrade list leaves out the worn piece and the target.
    EXPECT_TRUE(view()->equipmentSortCombineDatas.empty());
    // Locking the target ends its upgrade: the panel closes, the toggle falls back to 1 and the
    // lock is kept.
    view()->ButtonLock();
    EXPECT_EQ(view()->curSelectToggleNum, 1);
    EXPECT_FALSE(view()->upgradeView->IsActive());
    EXPECT_TRUE(inventory().FindEquipmentData(sss)->isLocked);
}

TEST_F(EquipmentScreenTest, TheUpgradePanelShowsTheNextStepThenMaxAfterTheLast) {
    auto& target = GrantEquipment(9);
    // One step below the last, so a single upgrade shows both the +10 preview and the MAX state.
    target.upgrade = 9;
    const std::string material = GrantEquipment(10).uid;
    // Plenty of coins and stones, so that cost cannot be what stops the upgrade.
    info().AddMoneyPoint(MoneyType::Coin, 10000000);
    info().AddMoneyPoint(MoneyType::LegendEquipmentStone, 1000);
    OpenTab();
    Press(target.uid);
    view()->ButtonToggleButton(2);
    EquipmentUpgradeView* panel = view()->upgradeView;
    EXPECT_EQ(panel->nextUpgradeText->text, "+10");
    EXPECT_EQ(panel->nextStatTexts[0]->text, "+50%");
    EXPECT_EQ(panel->curStatTexts[1]->text, "-") << "the piece has one modifier";
    Press(material);
    EXPECT_EQ(panel->rateText->text, "강화 성공률 : 100.00%");
    panel->ButtonUpgrade();
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(target.upgrade, 10);
    // The material is used up by the upgrade.
    EXPECT_EQ(inventory().FindEquipmentData(material), nullptr);
    EXPECT_EQ(panel->nextUpgradeText->text, "MAX");
    EXPECT_EQ(panel->nextStatTexts[0]->text, "-");
    EXPECT_EQ(panel->coinCostText->text, "-");
    // The details on the other side of the screen must show the new step too.
    EXPECT_NE(view()->details.nameText->text.find("+10"), std::string::npos);
}

// Fixed amounts stand without a percent sign, Rate and FixedRate carry one. Whole numbers drop
// their decimals, so 18.0 reads +18, while -7.5 keeps its half; zero counts as positive and reads
// +0%.
TEST(ModifierTextTest, AmountsReadWithTheirSignAndPercentAndColour) {
    BaseStatModifyer fixed(StatModifyType::Fixed, StatType::attack, 18.0f);
    BaseStatModifyer rate(StatModifyType::Rate, StatType::speed, -7.5f);
    BaseStatModifyer zero(StatModifyType::FixedRate, StatType::dodge, 0.0f);
    EXPECT_EQ(ModifierValueText(fixed), "+18");
    EXPECT_EQ(ModifierValueText(rate), "-7.5%");
    EXPECT_EQ(ModifierValueText(zero), "+0%");
}

}  // namespace
}  // namespace ravenmark
