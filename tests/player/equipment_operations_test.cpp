/*
 * Tests the player's operations on equipment: wearing, locking, dismantling, upgrading and
 * listing. An operation reports through an ActionResult that it is done, that it was ignored, or a
 * message for the player. Successful changes are mostly checked after Reload(), which shows that
 * they were stored and not just made in memory. Refusals are mostly checked by comparing Stored()
 * before and after. Pieces and characters are looked up again by uid or accessor after a reload
 * instead of through older references.
 */
#include <gtest/gtest.h>

#include "player/CharacterPlayerStats.h"
#include "player/EquipmentDismantle.h"
#include "player/EquipmentLock.h"
#include "player/EquipmentOrder.h"
#include "player/EquipmentUpgrade.h"
#include "player/EquipmentWearing.h"
#include "tests/player/GearFixture.h"

namespace ravenmark {
namespace {

struct EquipmentTest : GearFixture {
    // Looks the character up on each call, so it also works after Reload().
    Character& first() { return roster().characters.front(); }
    Character& second() { return *std::next(roster().characters.begin()); }
    // Gives the equipment share of the attack stat, computed afresh from the current roster and
    // inventory. The character's idx must exist in the character table, because the lookup result
    // is dereferenced unchecked.
    float Attack(Character& character) {
        StatMap stats = GetFullStat(character, *CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx));
        return stats[StatType::attack].EquipmentPoint();
    }
};

TEST_F(EquipmentTest, EquippingLinksBothSidesAndStoresBothDatabases) {
    const std::string uid = AddPiece(3).uid;
    const std::string wearer = first().uid;
    ASSERT_TRUE(EquipEquipmentOnCharacter(wearer, 1, uid).done());
    // The link is held on both sides, in the character's slot and in the piece's wearer field, so
    // both databases must have been stored for the checks below to pass.
    Reload();
    EXPECT_EQ(*first().equipedEquipments.Find(1), uid);
    EXPECT_EQ(inventory().FindEquipmentData(uid)->equipedCharacterUId, wearer);
    EXPECT_EQ(FindEquipmentWearer(*inventory().FindEquipmentData(uid)), &first());

    ASSERT_TRUE(UnequipEquipmentFromWearer(uid).done());
    Reload();
    // Unequipping blanks the slot but keeps its key.
    EXPECT_EQ(*first().equipedEquipments.Find(1), "");
    EXPECT_TRUE(IsFreeEquipment(*inventory().FindEquipmentData(uid)));
}

TEST_F(EquipmentTest, EquippingAnOccupiedSlotReturnsTheOldPieceToTheFreePool) {
    const std::string old = AddPiece(1).uid, fresh = AddPiece(2).uid;
    EquipEquipmentOnCharacter(first().uid, 0, old);
    // The old piece needs no separate unequip call; replacing it also clears its wearer.
    ASSERT_TRUE(EquipEquipmentOnCharacter(first().uid, 0, fresh).done());
    Reload();
    EXPECT_EQ(*first().equipedEquipments.Find(0), fresh);
    EXPECT_TRUE(IsFreeEquipment(*inventory().FindEquipmentData(old)));
}

TEST_F(EquipmentTest, APieceWornByOneCharacterIsNeverFreeForAnother) {
    const std::string uid = AddPiece(5).uid;
    EquipEquipmentOnCharacter(first().uid, 0, uid);
    // Taken after the first equip, so the comparison covers just the two refused attempts.
    const auto before = Stored();
    // Not to another character, and not into a second slot of its own wearer.
    EXPECT_EQ(EquipEquipmentOnCharacter(second().uid, 2, uid).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(EquipEquipmentOnCharacter(first().uid, 2, uid).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(*second().equipedEquipments.Find(2), "");
    EXPECT_EQ(FindEquipmentWearer(*inventory().FindEquipmentData(uid)), &first());
}

TEST_F(EquipmentTest, WearingRefusesWhatDoesNotExistAndChangesNothing) {
    const std::string uid = AddPiece(1).uid;
    const auto before = Stored();
    // One bad argument per row: an unknown character, slots 3 and -1 outside the valid 0 to 2, and
    // an unknown piece.
    for (auto [character, slot, piece] : std::vector<std::tuple<std::string, int, std::string>>{
             {"nobody", 0, uid}, {first().uid, 3, uid}, {first().uid, -1, uid}, {first().uid, 0, "none"}}) {
        EXPECT_EQ(EquipEquipmentOnCharacter(character, slot, piece).outcome, ActionResult::Outcome::Ignored);
    }
    // A piece that nobody wears has nothing to undo, so this is ignored as well.
    EXPECT_EQ(UnequipEquipmentFromWearer(uid).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
}

TEST_F(EquipmentTest, UnequippingAPieceWhoseWearerIsGoneSetsItFree) {
    Piece& piece = AddPiece(1);
    piece.equipedCharacterUId = "a character no longer in the roster";
    // The broken wearer link is set by hand and saved, so that the freed state seen after Reload()
    // comes from the unequip call.
    inventory().Save();
    // No character slot can be cleared here, yet the call counts as done because the piece's own
    // side is reset.
    ASSERT_TRUE(UnequipEquipmentFromWearer(piece.uid).done());
    Reload();
    EXPECT_TRUE(IsFreeEquipment(inventory().equipments.front()));
}

TEST_F(EquipmentTest, UpgradedAmountsGrowFivePercentAStep) {
    EquipmentData piece;
    piece.statModifyers = {std::make_shared<BaseStatModifyer>(StatModifyType::Fixed, StatType::attack, 12.0f),
                           std::make_shared<BaseStatModifyer>(StatModifyType::Rate, StatType::speed, -5.0f)};
    // Growth is linear on the base amount: ten steps give a factor of 1.5, so 12 becomes 18 and -5
    // becomes -7.5. Compounding would give about 19.5 for the first. Both Fixed and Rate modifiers
    // are scaled.
    const auto at10 = UpgradedEquipmentStats(piece, 10);
    EXPECT_FLOAT_EQ(at10[0]->amount, 18.0f);
    EXPECT_FLOAT_EQ(at10[1]->amount, -7.5f);
    EXPECT_FLOAT_EQ(UpgradedEquipmentStats(piece, 1)[0]->amount, 12.6f);
    // The modifiers are shared pointers, so the function must return new ones; scaling in place
    // would change the definition for each piece that uses it.
    EXPECT_FLOAT_EQ(piece.statModifyers[0]->amount, 12.0f);  // the definition keeps its amounts
}

TEST_F(EquipmentTest, AWornPieceRaisesItsWearersStatsByItsUpgradedAmount) {
    const float bare = Attack(first());
    Piece& piece = AddPiece(9);  // SSS, attack +10
    EquipEquipmentOnCharacter(first().uid, 0, piece.uid);
    // The wearer's figure is compared with the bare one, so the test does not depend on the
    // character's own stats.
    EXPECT_FLOAT_EQ(Attack(first()) - bare, 10.0f);
    info().AddMoneyPoint(MoneyType::Coin, 1000);
    info().AddMoneyPoint(MoneyType::LegendEquipmentStone, 10);
    ASSERT_TRUE(UpgradeEquipment(piece.uid, {AddPiece(10).uid}).done());
    // One upgrade step turns the attack bonus of 10 into 10.5 without equipping the piece again.
    EXPECT_FLOAT_EQ(Attack(first()) - bare, 10.5f);
}

TEST_F(EquipmentTest, DismantlingRefusesWornAndLockedPiecesAndChangesNothing) {
    Piece& worn = AddPiece(1);
    EquipEquipmentOnCharacter(first().uid, 0, worn.uid);
    Piece& locked = AddPiece(2);
    ASSERT_TRUE(ToggleEquipmentLock(locked.uid).done());
    Piece& lockedAndWorn = AddPiece(3);
    ToggleEquipmentLock(lockedAndWorn.uid);
    EquipEquipmentOnCharacter(first().uid, 1, lockedAndWorn.uid);
    const auto before = Stored();
    // The message says that worn equipment cannot be dismantled; the next one says the same of
    // locked equipment.
    EXPECT_EQ(DismantleEquipment(worn.uid).message, "장착중인 장비는 분해할 수 없습니다.");
    EXPECT_EQ(DismantleEquipment(locked.uid).message, "잠금상태의 장비는 분해할 수 없습니다.");
    // A piece that is both worn and locked gets the message for worn pieces, so that check comes
    // first.
    EXPECT_EQ(DismantleEquipment(lockedAndWorn.uid).message, "장착중인 장비는 분해할 수 없습니다.");
    // An unknown uid is ignored instead of being answered with one of the refusals above.
    EXPECT_EQ(DismantleEquipment("none").outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
}

TEST_F(EquipmentTest, DismantlingAFreePieceRemovesItAndGivesNothing) {
    const std::string uid = AddPiece(1).uid;
    const auto coins = info().GetMoneyPoint(MoneyType::Coin);
    // The check by itself removes nothing: the dismantling that follows still finds the piece.
    ASSERT_TRUE(CheckDismantleEquipment(uid).done());
    ASSERT_TRUE(DismantleEquipment(uid).done());
    Reload();
    EXPECT_TRUE(inventory().equipments.empty());
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), coins);
}

struct EquipmentUpgradeTest : EquipmentTest {
    // Gives more coins and stones than the upgrades here cost, so a refusal in a funded test
    // cannot come from a shortage.
    void Fund() {
        Give(MoneyType::Coin, 100000);
        Give(MoneyType::LegendEquipmentStone, 100);
    }
};

TEST_F(EquipmentUpgradeTest, ChoosingMaterialFollowsTheFourRulesInOrder) {
    const std::string target = AddPiece(5).uid;  // S
    std::vector<std::string> chosen;
    // The candidate is SS and the target S; material of a higher grade than the target is refused.
    EXPECT_EQ(ChooseEquipmentSacrifice(target, chosen, AddPiece(7).uid, 4).message,
              "강화 대상보다 높은 등급의 재료는 선택할 수 없습니다.");
    const std::string b1 = AddPiece(1).uid, b2 = AddPiece(2).uid, b3 = AddPiece(1).uid, b4 = AddPiece(2).uid;
    for (const std::string& b : {b1, b2, b3})
        ASSERT_TRUE(ChooseEquipmentSacrifice(target, chosen, b, 3).done());  // 25 % each
    // Three pieces at 25 % make 75 %, still below the maximum, so this refusal comes from the
    // limit of three pieces.
    EXPECT_EQ(ChooseEquipmentSacrifice(target, chosen, b4, 3).message, "더 이상 선택할 수 없습니다.");
    // Choosing a piece that is already chosen removes it again, even when the list is full.
    ASSERT_TRUE(ChooseEquipmentSacrifice(target, chosen, b2, 3).done());  // taken back
    EXPECT_EQ(chosen, (std::vector<std::string>{b1, b3}));
    // An S piece gives an S target the full 100 % alone. With the 50 % of the two B pieces the sum
    // would be 150, but it is capped at 100.
    ASSERT_TRUE(ChooseEquipmentSacrifice(target, chosen, AddPiece(6).uid, 4).done());
    EXPECT_FLOAT_EQ(CalculateEquipmentSacrificePercent(target, chosen), 100.0f);
    // Three of four places are used, so the full percentage is what refuses this one.
    EXPECT_EQ(ChooseEquipmentSacrifice(target, chosen, b4, 4).message, "이미 확률이 최대치 입니다.");
}

TEST_F(EquipmentUpgradeTest, WornAndLockedPiecesAreNeverMaterialButAWornTargetCanBeUpgraded) {
    Fund();
    Piece& target = AddPiece(3);
    EquipEquipmentOnCharacter(first().uid, 0, target.uid);
    Piece& worn = AddPiece(4);
    EquipEquipmentOnCharacter(second().uid, 0, worn.uid);
    Piece& locked = AddPiece(3);
    ToggleEquipmentLock(locked.uid);
    EXPECT_FALSE(IsEquipmentUpgradeSacrificeCandidate(target, worn));
    EXPECT_FALSE(IsEquipmentUpgradeSacrificeCandidate(target, locked));
    EXPECT_FALSE(IsEquipmentUpgradeSacrificeCandidate(target, target));
    const auto before = Stored();
    // A free piece of the same idx is accepted further down, so being worn is what rules this one
    // out.
    EXPECT_EQ(UpgradeEquipment(target.uid, {worn.uid}).message, "재료로 사용할 수 없는 장비입니다.");
    EXPECT_EQ(UpgradeEquipment(target.uid, {locked.uid}).message, "재료로 사용할 수 없는 장비입니다.");
    EXPECT_EQ(Stored(), before);
    ASSERT_TRUE(UpgradeEquipment(target.uid, {AddPiece(4).uid}).done());
    EXPECT_EQ(target.upgrade, 1);
    // The upgraded piece stays on its wearer; an upgrade needs no unequipping.
    EXPECT_EQ(FindEquipmentWearer(target), &first());
}

TEST_F(EquipmentUpgradeTest, RefusalsComeInTheirOrderAndChangeNothing) {
    Piece& target = AddPiece(5);
    const std::string half = AddPiece(3).uid, full = AddPiece(6).uid;
    auto before = Stored();
    // The player has no coins either, yet hears about the chance first: it is checked before the
    // cost.
    EXPECT_EQ(UpgradeEquipment(target.uid, {half}).message, "100% 확률일 때만 강화할 수 있습니다.");
    EXPECT_EQ(UpgradeEquipment(target.uid, {full}).message, "재료가 부족하여 강화할 수 없습니다.");
    Give(MoneyType::Coin, 100);
    before = Stored();
    // The coins alone do not help while the stones are missing, and both shortages give the same
    // message.
    EXPECT_EQ(UpgradeEquipment(target.uid, {full}).message,
              "재료가 부족하여 강화할 수 없습니다.");  // no stone
    EXPECT_EQ(Stored(), before);
    // At the top the limit is told before any cost is read: there is no row 11.
    target.upgrade = 10;
    inventory().Save();
    // The snapshot is taken again after the level is set and saved, so it reflects the refusal
    // alone.
    before = Stored();
    EXPECT_EQ(UpgradeEquipment(target.uid, {full}).message, "더 이상 강화할 수 없습니다.");
    EXPECT_EQ(Stored(), before);
}

TEST_F(EquipmentUpgradeTest, AnUpgradePaysTheNextRowUsesUpTheMaterialAndStoresInfoAndInventory) {
    Fund();
    Piece& target = AddPiece(7, 9);  // SS at 9: row 10 costs 1000 coins and 10 stones
    // Two S pieces together reach the required 100 % for the SS target, and both are used up.
    const std::string a = AddPiece(5).uid, b = AddPiece(6).uid;
    const std::string uid = target.uid;
    ASSERT_TRUE(UpgradeEquipment(uid, {a, b}).done());
    Reload();
    EXPECT_EQ(inventory().FindEquipmentData(uid)->upgrade, 10);
    EXPECT_EQ(inventory().FindEquipmentData(a), nullptr);
    EXPECT_EQ(inventory().FindEquipmentData(b), nullptr);
    // 100000 less 1000 coins, and below 100 less 10 stones: the cost row is that of the level
    // being reached.
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 99000);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendEquipmentStone), 90);
}

TEST_F(EquipmentTest, TheListPutsWornPiecesFirstThenUpgradeGradeIdxAndUid) {
    Piece& wornB = AddPiece(1);
    EquipEquipmentOnCharacter(first().uid, 0, wornB.uid);
    Piece& sss = AddPiece(9);
    Piece& upgradedB = AddPiece(2, 3);
    Piece& ss = AddPiece(8);
    Piece& ssLowIdx = AddPiece(7);
    // The pieces were added in a different order from the expected one, so the sort has to move
    // them.
    std::vector<EquipmentCombineData> list = BuildEquipmentCombineDatas();
    SortEquipmentCombineDatas(list);
    std::vector<std::string> order;
    for (const auto& entry : list)
        order.push_back(entry.userData->uid);
    // The worn piece leads although it is B at upgrade 0. Upgrade 3 then puts another B ahead of
    // the SSS piece, grade puts SSS ahead of SS, and between the two SS pieces idx 7 comes before
    // 8.
    EXPECT_EQ(order, (std::vector<std::string>{wornB.uid, upgradedB.uid, sss.uid, ssLowIdx.uid, ss.uid}));
}

}  // namespace
}  // namespace ravenmark
