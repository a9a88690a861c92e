/*
 * Checks the operations that use characters up: upgrading, transcendence and dismantling. Each
 * test arranges characters and balances through RosterFixture, runs an operation, and looks at the
 * live objects and often, after Reload, at what was stored. Refusals are recognised by their
 * message, and several tests also compare Stored() before and after. Costs are read from the value
 * row of the step being reached, not of the current one.
 */
#include <gtest/gtest.h>

#include "player/CharacterDismantle.h"
#include "player/CharacterTranscendence.h"
#include "player/CharacterUpgrade.h"
#include "tests/player/RosterFixture.h"

namespace ravenmark {
namespace {

using G = GradeType;

// A sacrifice of the target's own grade counts 100 percent and each grade below halves that. B for
// an S target is two grades down, so 25 each: three give 75, four give 100, and five stay at 100
// instead of 125. B for SSS is four grades down, 100 / 16 = 6.25.
TEST(SacrificePercent, HalvesPerGradeBelowTheTargetAndStopsAtAHundred) {
    struct Case {
        G target;
        std::vector<G> sacrifices;
        float percent;
    };
    const Case cases[] = {
        {G::S, {G::S}, 100.0f},
        {G::S, {G::A, G::A}, 100.0f},
        {G::S, {G::B, G::B, G::B}, 75.0f},
        {G::S, {G::B, G::B, G::B, G::B}, 100.0f},
        {G::S, {G::B, G::B, G::B, G::B, G::B}, 100.0f},
        {G::SSS, {G::B}, 6.25f},
        {G::SSS, std::vector<G>(15, G::B), 93.75f},
        {G::SSS, std::vector<G>(16, G::B), 100.0f},
        {G::A, {}, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CalculateSacrificePercent(c.target, c.sacrifices), c.percent)
            << c.sacrifices.size() << " sacrifices for grade " << ToInt(c.target);
}

struct UpgradeTest : RosterFixture {};

TEST_F(UpgradeTest, SpendsTheNextRowsCostsRaisesTheUpgradeAndUsesTheSacrificesUp) {
    Character& target = Add(3);  // S
    // Two A sacrifices count 50 percent each for an S target, which makes exactly the 100 that an
    // upgrade needs. The uids are copied because the records are gone once the upgrade is done.
    const std::string a1 = Add(2).uid, a2 = Add(2).uid;
    // Set in memory only. The upgrade's own save has to store the new value, which the check after
    // Reload confirms.
    target.upgrade = 2;
    Give(MoneyType::Coin, 3500);
    Give(MoneyType::LegendCharacterStone, 4);

    ASSERT_TRUE(UpgradeCharacter(target.uid, {a1, a2}).done());

    EXPECT_EQ(target.upgrade, 3);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 500);  // row 3: 3000 coins, 3 stones
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 1);
    EXPECT_EQ(roster().FindCharacterData(a1), nullptr);
    EXPECT_EQ(roster().FindCharacterData(a2), nullptr);
    // Copied first, because Reload discards the object that target refers to.
    const std::string uid = target.uid;
    Reload();
    EXPECT_EQ(roster().FindCharacterData(uid)->upgrade, 3);
    EXPECT_EQ(roster().FindCharacterData(a1), nullptr);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 500);
}

TEST_F(UpgradeTest, EveryRefusalShowsItsMessageAndChangesNothingStored) {
    Character& target = Add(3);
    const std::string same = Add(3).uid, b = Add(1).uid, higher = Add(4).uid;
    // Exactly the cost of row 1, so the first three cases are refused for their sacrifices and not
    // for lack of money.
    Give(MoneyType::Coin, 1000);
    Give(MoneyType::LegendCharacterStone, 1);
    struct Case {
        const char* what;
        std::vector<std::string> sacrifices;
        int upgrade;
        int64_t takeCoins;
        const char* message;
    };
    // The order matters, because the coin taken by the last case is not given back. One B counts
    // just 25 percent for an S target, and SS lies above S.
    const Case cases[] = {
        {"rate below 100", {b}, 0, 0, "100% 확률일 때만 강화할 수 있습니다."},
        {"no sacrifice", {}, 0, 0, "100% 확률일 때만 강화할 수 있습니다."},
        {"higher grade", {higher}, 0, 0, "강화 대상보다 높은 등급의 재료는 선택할 수 없습니다."},
        {"at the maximum", {same}, 10, 0, "더 이상 강화할 수 없습니다."},
        {"coins short", {same}, 0, 1, "재료가 부족하여 강화할 수 없습니다."},
    };
    for (const Case& c : cases) {
        target.upgrade = c.upgrade;
        // The case's set-up is saved before the snapshot, so a later difference can come only from
        // the upgrade call.
        roster().Save();
        // Taking 0 leaves the balance alone. The last case takes 1, which leaves 999 of the 1000
        // coins needed.
        info().UseMoneyPoint(MoneyType::Coin, c.takeCoins);
        info().Save();
        const auto before = Stored();
        ActionResult result = UpgradeCharacter(target.uid, c.sacrifices);
        EXPECT_TRUE(result.refused()) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_FALSE(result.positive) << c.what;
        EXPECT_EQ(Stored(), before) << c.what;
        EXPECT_EQ(target.upgrade, c.upgrade) << c.what;
        // The copy has to survive every case, including those that offer it as the sacrifice.
        EXPECT_NE(roster().FindCharacterData(same), nullptr) << c.what;
    }
}

TEST_F(UpgradeTest, TheLimitIsTestedBeforeAnyCostIsRead) {
    Character& target = Add(3);
    const std::string same = Add(3).uid;
    target.upgrade = 10;
    // With no value rows left there is no cost to find for upgrade 11, so the limit message shows
    // that the limit is tested first.
    ValueDatabaseStaticJson::Inst().valueDatas.clear();
    EXPECT_EQ(UpgradeCharacter(target.uid, {same}).message, "더 이상 강화할 수 없습니다.");
}

// Every sacrifice here has the target's grade A, which gives 100 percent, and the money is ample
// for row 1. The refusals can therefore come only from the rule about the material. The candidate
// test and the upgrade itself must agree on it, also for a target offered as its own sacrifice.
TEST_F(UpgradeTest, PlacedAndLockedCharactersAreNoMaterial) {
    Character& target = Add(2);
    Character& locked = Add(2);
    locked.isLocked = true;
    const std::string placed = roster().placedCharacterDecks[0][2];  // idx 2 of the first run
    Give(MoneyType::Coin, 100000);
    Give(MoneyType::LegendCharacterStone, 100);
    EXPECT_FALSE(IsUpgradeSacrificeCandidate(target, locked));
    EXPECT_FALSE(IsUpgradeSacrificeCandidate(target, *roster().FindCharacterData(placed)));
    EXPECT_FALSE(IsUpgradeSacrificeCandidate(target, target));
    EXPECT_TRUE(UpgradeCharacter(target.uid, {locked.uid}).refused());
    EXPECT_TRUE(UpgradeCharacter(target.uid, {placed}).refused());
    EXPECT_TRUE(UpgradeCharacter(target.uid, {target.uid}).refused());
    EXPECT_EQ(target.upgrade, 0);
}

// A used-up character's pieces go back to the unworn pool, and that change is
// stored: after a reload no piece names a wearer that no longer exists.
struct ConsumedEquipmentTest : RosterFixture {
    std::string sacrifice, sword, armour;

    // Equips the character in slots 0 and 1 and remembers it as the sacrifice. Both databases are
    // saved so that the worn state is already stored; if an operation then failed to store the
    // release, the pieces would still name their wearer after Reload.
    void Wear(const std::string& uid) {
        sacrifice = uid;
        sword = inventory().AddEquipment(1).uid;
        armour = inventory().AddEquipment(2).uid;
        roster().EquipEquipment(uid, 0, sword);
        roster().EquipEquipment(uid, 1, armour);
        roster().Save();
        inventory().Save();
    }
    void ExpectUnwornAfterReload() {
        Reload();
        EXPECT_EQ(roster().FindCharacterData(sacrifice), nullptr);
        ASSERT_NE(inventory().FindEquipmentData(sword), nullptr);
        EXPECT_EQ(inventory().FindEquipmentData(sword)->equipedCharacterUId, "");
        EXPECT_EQ(inventory().FindEquipmentData(armour)->equipedCharacterUId, "");
    }
};

// One B for a B target counts 100 percent, and the money given is exactly row 1: 1000 coins and 1
// stone.
TEST_F(ConsumedEquipmentTest, UpgradeMaterial) {
    Character& target = Add(1);
    Wear(Add(1).uid);
    Give(MoneyType::Coin, 1000);
    Give(MoneyType::LegendCharacterStone, 1);
    ASSERT_TRUE(UpgradeCharacter(target.uid, {sacrifice}).done());
    ExpectUnwornAfterReload();
}

// Both characters are idx 1, since the material must be of the target's own kind. Row 1 costs 5000
// coins and 5 stones.
TEST_F(ConsumedEquipmentTest, TranscendenceMaterial) {
    Character& target = Add(1);
    Wear(Add(1).uid);
    Give(MoneyType::Coin, 5000);
    Give(MoneyType::LegendCharacterStone, 5);
    ASSERT_TRUE(TranscendCharacter(target.uid, sacrifice).done());
    ExpectUnwornAfterReload();
}

// No money is given, because dismantling has no cost to pay.
TEST_F(ConsumedEquipmentTest, Dismantling) {
    Wear(Add(1).uid);
    ASSERT_TRUE(DismantleCharacter(sacrifice).done());
    ExpectUnwornAfterReload();
}

struct TranscendenceTest : RosterFixture {};

// Going from 1 to 2 uses row 2, 10000 coins and 10 stones, so both balances end at exactly 0.
TEST_F(TranscendenceTest, WithACopyOfTheSameKind) {
    Character& target = Add(3);
    const std::string copy = Add(3).uid;
    target.transcendence = 1;
    Give(MoneyType::Coin, 10000);
    Give(MoneyType::LegendCharacterStone, 10);
    ASSERT_TRUE(TranscendCharacter(target.uid, copy).done());
    EXPECT_EQ(target.transcendence, 2);
    EXPECT_EQ(CharacterDatabaseStaticJson::CalculateMaxLevel(target.transcendence), 60);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 0);
    EXPECT_EQ(roster().FindCharacterData(copy), nullptr);
}

// The stone route needs no second character and no LegendCharacterStone. Step 4 takes 4
// TransStone, so 3 are refused without touching the coins, and one more lets the same call
// through.
TEST_F(TranscendenceTest, WithStonesStepKCostsKTranscendenceStones) {
    Character& target = Add(3);
    target.transcendence = 3;
    Give(MoneyType::Coin, 20000);
    Give(MoneyType::TransStone, 3);
    const auto before = Stored();
    EXPECT_EQ(TranscendCharacterWithStones(target.uid).message, "재료가 부족하여 초월할 수 없습니다.");
    EXPECT_EQ(Stored(), before);
    Give(MoneyType::TransStone, 1);
    ASSERT_TRUE(TranscendCharacterWithStones(target.uid).done());
    EXPECT_EQ(target.transcendence, 4);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::TransStone), 0);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);  // row 4: 20000 coins
}

TEST_F(TranscendenceTest, RefusalsInTheirOrderChangeNothingStored) {
    Character& target = Add(3);
    const std::string copy = Add(3).uid, other = Add(2).uid;
    Give(MoneyType::Coin, 5000);
    Give(MoneyType::LegendCharacterStone, 4);
    struct Case {
        int transcendence;
        std::string sacrifice;
        const char* message;
    };
    // Each case breaks more than one rule where it can, which fixes the order. The first has no
    // sacrifice either, yet reports the limit. The second is also a stone short, yet reports the
    // missing sacrifice. Only the third gets as far as the cost.
    const Case cases[] = {
        {10, "", "더 이상 초월할 수 없습니다."},
        {0, "", "재료로 사용할 캐릭터를 선택해주세요."},
        {0, copy, "재료가 부족하여 초월할 수 없습니다."},  // 5 stones needed
    };
    for (const Case& c : cases) {
        target.transcendence = c.transcendence;
        roster().Save();
        const auto before = Stored();
        EXPECT_EQ(TranscendCharacter(target.uid, c.sacrifice).message, c.message);
        EXPECT_EQ(Stored(), before) << c.message;
    }
    target.transcendence = 10;
    EXPECT_EQ(TranscendCharacterWithStones(target.uid).message, "더 이상 초월할 수 없습니다.");
    target.transcendence = 0;
    // Kind decides here, not grade alone: idx 2 is no material for idx 3, while another idx 3 is.
    EXPECT_FALSE(IsTranscendenceSacrificeCandidate(target, *roster().FindCharacterData(other)));
    EXPECT_TRUE(IsTranscendenceSacrificeCandidate(target, *roster().FindCharacterData(copy)));
}

TEST_F(RosterFixture, DismantlingRefusesLockedThenPlacedCharacters) {
    Character& free = Add(1);
    const std::string placed = roster().placedCharacterDecks[0][0];
    // This character is now both locked and placed, so the first message shows that the lock is
    // tested first. Unlocking it brings out the placement message.
    roster().FindCharacterData(placed)->isLocked = true;
    EXPECT_EQ(DismantleCharacter(placed).message, "잠김상태의 캐릭터는 분해할 수 없습니다.");
    roster().FindCharacterData(placed)->isLocked = false;
    EXPECT_EQ(DismantleCharacter(placed).message, "전투배치중인 캐릭터는 분해할 수 없습니다.");
    free.isLocked = true;
    EXPECT_EQ(CheckDismantleCharacter(free.uid).message, "잠김상태의 캐릭터는 분해할 수 없습니다.");
    free.isLocked = false;
    const std::string uid = free.uid;
    ASSERT_TRUE(DismantleCharacter(uid).done());
    Reload();
    EXPECT_EQ(roster().FindCharacterData(uid), nullptr);
    // The three first-run characters remain; only the added one is gone.
    EXPECT_EQ(roster().characters.size(), 3u);
}

}  // namespace
}  // namespace ravenmark
