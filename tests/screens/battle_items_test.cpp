#include <gtest/gtest.h>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/GrantNotice.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "screens/items/ItemInfoView.h"

namespace ravenmark {
namespace {

// The shipped game: the item screen's pairs are what the battle's item pop-up offers.
struct BattleItemsTest : ::testing::Test {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};
    BattleModeView* battle = nullptr;
    TurnOnBehaviourView* panel = nullptr;

    void SetUp() override {
        DataBaseRoot::Reset();
        InstallGameWiring();
        BuildGameScene(engine);
        engine.Run(5);
        // With both automatic modes off, an ally's turn waits on the panel, the state NextAllyTurn
        // looks for.
        UserInfoDatabase::Inst().manualAutoBattle = false;
        UserInfoDatabase::Inst().autoBattle = false;
        battle = BattleModeView::Inst();
        panel = TurnOnBehaviourView::Inst();
    }
    void TearDown() override {
        // The stage is cleared and two frames run while the databases still hold their data; the
        // reset comes last.
        battle->ClearBattleStage();
        engine.Run(2);
        DataBaseRoot::Reset();
    }
    // Runs to the next ally turn that waits on the command panel.
    bool NextAllyTurn() {
        // The limit of 60 * 60 * 5 = 18000 ends the wait if no ally turn comes, so callers assert
        // the result before touching the panel.
        return engine.RunUntil([&] { return panel->isOpen && panel->curTurnOnCharacter; }, 60 * 60 * 5);
    }
};

TEST_F(BattleItemsTest, APotionFromThePopUpHealsAndCountsAsAUsedItem) {
    GrantItem(1, 2);  // the B potion: 30 % of the maximum HP
    ASSERT_NE(ItemInfoView::Inst()->FindItemCombineData(1), nullptr) << "the grant reached the item screen";
    battle->InitBattleStage(BattleModeType::Adventure, BattleStageDatabaseResourcesLoad::Inst().FindStageData(
                                                           BattleModeType::Adventure, 1));
    ASSERT_TRUE(NextAllyTurn());
    BaseCharacter* ally = panel->curTurnOnCharacter;
    const float maxHp = ally->GetStatPoint(StatType::maxHp);
    ally->SetBasePointOf(StatType::hp, 10.0f);

    ASSERT_TRUE(panel->inventoryPopup->IsOpen()) << "a turn opens the item pop-up";
    ASSERT_EQ(panel->inventoryPopup->shownItems.size(), 1u);
    panel->inventoryPopup->OnEntrySelect(0);
    ASSERT_NE(panel->curSelectBehaviour, nullptr);
    EXPECT_EQ(panel->curSelectBehaviour->displayName, "회복 물약");
    panel->OnTargetSelect(ally);
    const replay::RecordedInput used = battle->recorder.record().inputs.back();
    EXPECT_EQ(used.kind, "item");
    EXPECT_EQ(used.item, 1) << "the record names the item, for a replay to find it";
    EXPECT_TRUE(used.targetAlly);
    EXPECT_EQ(used.targetSlot, ally->placeNum);
    engine.RunUntil([&] { return !panel->isOpen || panel->curTurnOnCharacter != ally; }, 60 * 10);
    engine.Run(120);

    EXPECT_EQ(battle->curUsedItem, 1);
    // 30 % of the maximum, rounded up; regeneration may have added to it since.
    EXPECT_GE(ally->GetStatPoint(StatType::hp), 10.0f + std::ceil(maxHp * 0.3f));
    ASSERT_NE(UserInventoryDatabase::Inst().FindItemData(1), nullptr);
    EXPECT_EQ(UserInventoryDatabase::Inst().FindItemData(1)->count, 1);
}

TEST_F(BattleItemsTest, AStackUsedUpLeavesThePopUpAndTheItemScreenForgetsIt) {
    GrantItem(1, 1);
    battle->InitBattleStage(BattleModeType::Adventure, BattleStageDatabaseResourcesLoad::Inst().FindStageData(
                                                           BattleModeType::Adventure, 1));
    ASSERT_TRUE(NextAllyTurn());
    BaseCharacter* ally = panel->curTurnOnCharacter;
    panel->inventoryPopup->OnEntrySelect(0);
    panel->OnTargetSelect(ally);
    engine.Run(240);
    // The last potion removes the record itself, so the lookup gives null and not a count of 0.
    EXPECT_EQ(UserInventoryDatabase::Inst().FindItemData(1), nullptr);
    EXPECT_TRUE(ItemInfoView::Inst()->HeldCombineDatas().empty());
    // The pop-up is checked on a later ally turn, when it has been opened again.
    ASSERT_TRUE(NextAllyTurn());
    EXPECT_TRUE(panel->inventoryPopup->shownItems.empty());
    // A new stack of the same item gets a pair of its own.
    GrantItem(1, 1);
    EXPECT_EQ(ItemInfoView::Inst()->HeldCombineDatas().size(), 1u);
}

// The tray shows one row of four: a fifth kind of item makes a second row out of sight, and the
// tray's page mark says so and follows the list as it scrolls.
TEST_F(BattleItemsTest, ThePageMarkShowsOnlyWhileRowsLieOutOfSight) {
    for (int idx = 1; idx <= 4; ++idx)
        GrantItem(idx, 1);
    battle->InitBattleStage(BattleModeType::Adventure, BattleStageDatabaseResourcesLoad::Inst().FindStageData(
                                                           BattleModeType::Adventure, 1));
    ASSERT_TRUE(NextAllyTurn());
    InventoryPopup& tray = *panel->inventoryPopup;
    ASSERT_EQ(tray.shownItems.size(), 4u);
    GameObject* mark = tray.pageMark;
    EXPECT_FALSE(mark->activeSelf()) << "one full row fits";

    GrantItem(5, 1);
    tray.RefreshScrollView();
    ASSERT_EQ(tray.shownItems.size(), 5u);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(tray.pageMarkText->text, "1/2 ▼");
    tray.scrollView->scrollOffset.y = InventoryPopup::kRowPitch;  // the wheel moved it a row down
    engine.Run(1);
    EXPECT_EQ(tray.pageMarkText->text, "2/2 ▲");
}

}  // namespace
}  // namespace ravenmark
