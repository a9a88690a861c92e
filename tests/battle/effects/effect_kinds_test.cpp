/*
 * Checks status effects kind by kind: damage at turn starts, cures, dispels, provocation, sleep,
 * protection, resurrection and reading from JSON. The battle tests build characters with
 * BattleFixture, place effects through Put or Offer, then drive them with TurnStart, OnDamaged or
 * RunSeconds and read the outcome from the target's effects list and base points. A fresh fixture
 * for each battle keeps characters and scripted rolls apart. The content tests need no fixture:
 * they pass JSON through ReadEffect and look at the returned object and at the ContentProblems
 * list, which gathers entries until it is cleared.
 */
#include <gtest/gtest.h>

#include "battle/effects/BuffCureEffectData.h"
#include "battle/effects/BuffImmuneEffectData.h"
#include "battle/effects/BuffInvincibilityEffectData.h"
#include "battle/effects/BuffProtectEffectData.h"
#include "battle/effects/BuffResurrectionEffectData.h"
#include "battle/effects/DamageBurnEffectData.h"
#include "battle/effects/DebuffDispelEffectData.h"
#include "battle/effects/DebuffExplodeEffectData.h"
#include "battle/effects/DebuffProvocationEffectData.h"
#include "battle/effects/DebuffSleepEffectData.h"
#include "battle/effects/DebuffStunEffectData.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark {
namespace {

using testing::BattleFixture;

// A status effect read by the shared record reader, as a skill file holds it.
std::shared_ptr<BaseEffectData> ReadEffect(const nlohmann::json& json, ContentProblems& problems,
                                           const std::string& file = "skill.json",
                                           const std::string& path = "effect") {
    // Starts as null and stays null when the $type is unknown, so callers must check the result
    // before they use it.
    std::shared_ptr<BaseEffectData> effect;
    ReadJsonValue(json, effect, file, ReadMode::Game, problems, path);
    return effect;
}

// The burn keeps its default length and amount. Each of the first two turn starts takes 26 from
// the health, 100 to 74 to 48, and the third takes nothing. The damage has to be dealt even on the
// turn start that ends the effect, or a burn of two turns would burn once.
TEST(DamageOverTimeTest, ABurnOfTwoTurnsBurnsAtBothTurnStarts) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(false, 0, {{StatType::attack, 100}});
    BaseCharacter* c = f.Add(true, 0);
    auto burn = f.Put<DamageBurnEffectData>(c, owner);

    BattleFixture::TurnStart(c);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 74);  // 26 % of 100 attack
    BattleFixture::TurnStart(c);
    EXPECT_TRUE(c->effects.empty()) << "its counter ran out at this turn start...";
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 48) << "...and it still burnt that turn";
    BattleFixture::TurnStart(c);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 48);
}

// Three burns with two turns left each make six actions. Each action takes 2 here, so the health
// falls by 12 in all, from 1000 to 988.
TEST(DamageOverTimeTest, AnExplosionDealsEveryRemainingTurnAtOnceAndEndsTheBurns) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(false, 0, {{StatType::attack, 10}});
    BaseCharacter* c = f.Add(true, 0, {{StatType::maxHp, 1000}, {StatType::hp, 1000}});
    for (int i = 0; i < 3; ++i)
        f.Put<DamageBurnEffectData>(c, owner);  // 2.6 -> 3 each
    auto explode = f.Put<DebuffExplodeEffectData>(c, owner);

    // haveToWait holds the turn while the explosion still has actions to play. It has to fall back
    // to false after the last one, or the battle would stay waiting on this character.
    EXPECT_TRUE(c->haveToWait);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 998) << "the first burn action at once";
    // Slightly more than one interval of 0.1 s, so the second action has happened and the third,
    // due at 0.2 s, has not.
    f.RunSeconds(0.11f);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 996) << "the next 0.1 s later";
    f.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 988) << "six actions in all";
    EXPECT_TRUE(c->effects.empty());
    EXPECT_FALSE(c->haveToWait);
}

// With no burn to set off there is no last action that could release the turn, so the flag must
// already be down when Put returns. No time is run before the check.
TEST(DamageOverTimeTest, AnExplosionWithoutBurnsReleasesTheTurnAtOnce) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    f.Put<DebuffExplodeEffectData>(c, f.Add(false, 0));
    EXPECT_FALSE(c->haveToWait);
}

// The stun is given a count of 3 after it was placed and the cure takes 3 away, which leaves 0 and
// ends the stun although no turn has passed. The empty list also shows that the cure does not stay
// on the character as an effect of its own.
TEST(CureTest, ACountCureEndsATurnOnlyDebuffWhoseCountRunsOut) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    auto stun = f.Put<DebuffStunEffectData>(c, f.Add(false, 0));
    auto cure = std::make_shared<BuffCureEffectData>();
    BattleFixture::SkipRolls(*cure);
    cure->cureType = BuffCureEffectData::CureType::CountRemoveAll;
    cure->removeCount = 3;
    stun->maintainCount = 3;
    BattleFixture::Offer(cure, c, c);
    EXPECT_TRUE(c->effects.empty());
}

// The cure may remove more debuffs than there are. It has to stop after the single stun and must
// not make up the number with the immunity, which is a buff.
TEST(CureTest, ARandomCureOfTwoOnOneDebuffRemovesItAndLeavesBuffs) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    f.Put<DebuffStunEffectData>(c, f.Add(false, 0));
    auto buff = f.Put<BuffImmuneEffectData>(c, c);
    auto cure = std::make_shared<BuffCureEffectData>();
    BattleFixture::SkipRolls(*cure);
    cure->cureType = BuffCureEffectData::CureType::PerfectRemoveRandom;
    BattleFixture::Offer(cure, c, c);
    ASSERT_EQ(c->effects.size(), 1u);
    EXPECT_EQ(c->effects[0], buff);
}

// Both protections are in place when the dispel is offered, and neither keeps it out. What decides
// is the resistance roll: 50 gets through and strips both buffs, 99 is resisted and leaves both.
TEST(DispelTest, ADispelPassesInvincibilityAndImmuneButStillRollsResistance) {
    for (float roll : {50.0f, 99.0f}) {
        BattleFixture f;
        BaseCharacter* owner = f.Add(false, 0, {{StatType::effectAccuracy, 100}});
        BaseCharacter* c = f.Add(true, 0, {{StatType::effectResistance, 25}});
        f.Put<BuffInvincibilityEffectData>(c, c);
        f.Put<BuffImmuneEffectData>(c, c);
        auto dispel = std::make_shared<DebuffDispelEffectData>();
        // Skips the effect's own chance, so the one scripted roll below is left for the
        // resistance.
        dispel->ignoreEffectChance = true;
        f.Roll({roll});
        BattleFixture::Offer(dispel, c, owner);
        // 80 merely separates the two scripted rolls and is not the limit the game uses.
        EXPECT_EQ(c->effects.size(), roll < 80 ? 0u : 2u) << "roll " << roll;
    }
}

// Two provokers hold the same character, so the test can tell the removal of one provocation from
// the removal of all.
TEST(ProvocationTest, AProvocationEndsWhenItsProvokerDies) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    BaseCharacter* first = f.Add(false, 0);
    BaseCharacter* second = f.Add(false, 1);
    f.Put<DebuffProvocationEffectData>(c, first);
    auto lasting = f.Put<DebuffProvocationEffectData>(c, second);

    // 500 damage is far more than the default health of 100, so the first provoker falls. Its
    // provocation goes with it and the one from the second provoker stays.
    first->OnDamaged(BattleFixture::Hit(c, first, -500));
    ASSERT_EQ(c->effects.size(), 1u);
    EXPECT_EQ(c->effects[0], lasting);

    f.Put<DebuffProvocationEffectData>(c, first);
    EXPECT_EQ(c->effects.size(), 1u) << "a fallen provoker provokes nobody";
}

// Sleep ends on a hit that takes effect, not on every call that reports damage. The order matters:
// the protected hit and the effect damage come first, while the character must still be asleep,
// and the waking hit comes last.
TEST(SleepTest, ASleeperWakesOnTheFirstHitThatLands) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* c = f.Add(true, 0);
    f.Put<DebuffSleepEffectData>(c, attacker);
    auto protect = f.Put<BuffProtectEffectData>(c, c);

    c->OnDamaged(BattleFixture::Hit(attacker, c, -10));
    EXPECT_TRUE(c->IsEffected<DebuffSleepEffectData>()) << "a protected hit does not wake it";
    c->OnEffectDamage(-10, StatType::hp, StatModifyType::Fixed, true);
    EXPECT_TRUE(c->IsEffected<DebuffSleepEffectData>()) << "nor does effect damage";

    // Without this the next hit would be absorbed like the first and the sleeper would not wake.
    protect->ClearEffectData();
    c->OnDamaged(BattleFixture::Hit(attacker, c, -10));
    EXPECT_FALSE(c->IsEffected<DebuffSleepEffectData>());
    // Both effects have ended by now, so a listener left in this list would keep reacting to hits
    // for an effect that is gone.
    EXPECT_TRUE(c->OnDamagedListener.empty());
}

// No turn start is run, so the protection can end through its hit count alone. The fifth hit is
// still absorbed, which leaves the health at 100, and the sixth takes it to 90.
TEST(ProtectTest, ProtectEndsAfterFiveAbsorbedHitsWithTurnsLeft) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* c = f.Add(true, 0);
    f.Put<BuffProtectEffectData>(c, attacker);
    for (int i = 0; i < 5; ++i)
        c->OnDamaged(BattleFixture::Hit(attacker, c, -10));
    EXPECT_FALSE(c->IsEffected<BuffProtectEffectData>());
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 100);
    c->OnDamaged(BattleFixture::Hit(attacker, c, -10));
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 90);
}

// The values are set, not added or kept as a minimum: health goes from 100 down to 40 and bp from
// 0.9 down to 0.4.
TEST(ResurrectionTest, AResurrectionOnTheLivingSetsItsValuesEvenLower) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::bp, 0.9f}});
    f.Put<BuffResurrectionEffectData>(c, c);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 40);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::bp), 0.4f);
}

TEST(EffectContentTest, EveryKindReadsItselfByItsClassName) {
    const char* kinds[] = {"BuffCriticalDamageReductionEffectData",
                           "BuffCureEffectData",
                           "BuffIcicleShieldEffectData",
                           "BuffIgnoreEffectDamageEffectData",
                           "BuffImmortalityEffectData",
                           "BuffImmuneEffectData",
                           "BuffInvincibilityEffectData",
                           "BuffProtectEffectData",
                           "BuffResurrectionEffectData",
                           "BuffVampiricBloodEffectData",
                           "DebuffDispelEffectData",
                           "DebuffExplodeEffectData",
                           "DebuffProhibitingBuffEffectData",
                           "DebuffProvocationEffectData",
                           "DebuffSelfHarmEffectData",
                           "DebuffSleepEffectData",
                           "DebuffStunEffectData",
                           "DebuffUnrecoverableALLEffectData",
                           "DebuffUnrecoverableBPEffectData",
                           "DebuffUnrecoverableHPEffectData",
                           "DebuffUnrecoverableMPEffectData",
                           "DebuffUnrecoverableShieldEffectData",
                           "DamageBleedingEffectData",
                           "DamageBurnEffectData",
                           "DamageElectricShockEffectData",
                           "DamagePoisoningEffectData"};
    // One list is shared by the loop and the cure below and is checked once after both, so a
    // complaint about any kind fails the test.
    ContentProblems problems;
    for (const char* kind : kinds) {
        auto e = ReadEffect({{"$type", kind}, {"maintainTurn", 4}}, problems);
        ASSERT_NE(e, nullptr) << kind;
        EXPECT_STREQ(e->KindName(), kind);
        EXPECT_EQ(e->maintainTurn, 4) << kind;
    }
    // ReadEffect returns the base type, and the cure's own fields can be reached only after the
    // cast. The number 4 in the JSON has to keep meaning CountRemoveAll, because content stores
    // the enum as a number.
    auto cure = std::dynamic_pointer_cast<BuffCureEffectData>(
        ReadEffect({{"$type", "BuffCureEffectData"}, {"cureType", 4}, {"removeCount", 7}}, problems));
    ASSERT_NE(cure, nullptr);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(cure->cureType, BuffCureEffectData::CureType::CountRemoveAll);
    EXPECT_EQ(cure->removeCount, 7);
    EXPECT_EQ(cure->displayName, "Cure") << "a missing key keeps the kind's default";
}

// A field of the wrong type costs that field alone: effectAmount keeps its default while
// maintainTurn is still read as 5. The reported field is the path passed in with the key added to
// it.
TEST(EffectContentTest, BadEffectDataNamesTheFileAndFieldAndKeepsTheDefault) {
    ContentProblems problems;
    auto burn = ReadEffect({{"$type", "DamageBurnEffectData"}, {"effectAmount", "lots"}, {"maintainTurn", 5}},
                           problems, "fire.json", "steps[1].statEffectData");
    ASSERT_NE(burn, nullptr) << "the game reads what it can";
    EXPECT_EQ(burn->maintainTurn, 5);
    EXPECT_EQ(burn->effectAmount, DamageBurnEffectData().effectAmount);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line(),
              "fire.json: steps[1].statEffectData.effectAmount: expected a number, found a text");

    // Cleared so that the size of 1 below counts the unknown kind alone.
    problems.clear();
    EXPECT_EQ(ReadEffect({{"$type", "DamageFrostEffectData"}}, problems, "fire.json", "effect"), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "effect.$type");
    EXPECT_NE(problems[0].message.find("unknown $type \"DamageFrostEffectData\""), std::string::npos);
}

}  // namespace
}  // namespace ravenmark
