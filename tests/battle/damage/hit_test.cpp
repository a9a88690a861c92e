/*
 * Checks how hits, recoveries and effect damage change hp and shield, and which texts appear over
 * the combatant. Each test builds its own fixture, overrides the stats it cares about, queues the
 * random rolls in the order they will be drawn, and calls the combatant directly. Losses are
 * passed as negative amounts and recoveries as positive ones; hp starts at 100 unless overridden.
 * What follows a hit later, such as shield counters and the clean-up after a death, shows only
 * once the engine has been run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/effects/BuffCriticalDamageReductionEffectData.h"
#include "battle/effects/BuffIcicleShieldEffectData.h"
#include "battle/effects/BuffImmortalityEffectData.h"
#include "battle/effects/BuffVampiricBloodEffectData.h"
#include "battle/effects/DebuffUnrecoverableShieldEffectData.h"
#include "foundation/presentation/ObjectPool.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/HUDView.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark {
namespace {

using testing::BattleFixture;

// One hit and its outcome. The damage is negative, and hpAfter and shieldAfter are what remains of
// 100 hp and the given shield.
struct LossCase {
    float shield;
    bool immortal;
    float damage;
    float hpAfter;
    float shieldAfter;
    bool dies;
};

class LossTest : public ::testing::TestWithParam<LossCase> {};

// A shield of 30 takes the first 30 of a 100 loss, and the other 70 leave 30 hp. Without a shield
// the same loss takes all 100 hp and kills, unless immortality holds hp at 1.
TEST_P(LossTest, TheShieldTakesALossFirstAndImmortalityKeepsOneHp) {
    const LossCase c = GetParam();
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* target = f.Add(true, 0, {{StatType::shield, c.shield}, {StatType::maxShield, 100}});
    if (c.immortal) f.Put<BuffImmortalityEffectData>(target, target);

    target->OnDamaged(BattleFixture::Hit(attacker, target, c.damage));

    EXPECT_FLOAT_EQ(target->BasePointOf(StatType::hp), c.hpAfter);
    EXPECT_FLOAT_EQ(target->BasePointOf(StatType::shield), c.shieldAfter);
    EXPECT_EQ(target->isDie, c.dies);
    // The text gives the whole hit and not the hp lost: with a shield of 30 it still reads -100
    // although hp drops by 70.
    EXPECT_EQ(f.Shows("-" + std::to_string(static_cast<int>(-c.damage))), true);
}

// In the last row a loss of 200 exceeds the 130 points of shield and hp together, so the shield is
// used up before immortality steps in.
INSTANTIATE_TEST_SUITE_P(Hits, LossTest,
                         ::testing::Values(LossCase{30, false, -100, 30, 0, false},
                                           LossCase{0, false, -100, 0, 0, true},
                                           LossCase{0, true, -100, 1, 0, false},
                                           LossCase{30, true, -200, 1, 0, false}));

// Checks that the reductions multiply instead of adding up or replacing one another, and that the
// hit's text shows the reduced 5.
TEST(HitTest, ACriticalReducedAndBlockedHitKeepsOneTwentiethOfItsDamage) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* target = f.Add(true, 0, {{StatType::damageReduction, 100}, {StatType::block, 50}});
    f.Put<BuffCriticalDamageReductionEffectData>(target, target);
    DamageData hit = BattleFixture::Hit(attacker, target, -100);
    hit.isCritical = true;
    // The hit has to be open to blocking, or the queued roll of 10 would have nothing to decide
    // against the stat of 50.
    hit.ignoreBlock = false;
    f.Roll({10});  // below the block stat: blocked

    target->OnDamaged(hit);

    // -100 x 0.25 x 0.5 x 0.4
    EXPECT_FLOAT_EQ(target->BasePointOf(StatType::hp), 95);
    EXPECT_TRUE(f.Shows("Critical Damage Reduction"));
    EXPECT_TRUE(f.Shows("Block"));
    EXPECT_TRUE(f.Shows("-5"));
}

// A loss of -12.7 rounded up is -12, which leaves 88 of 100; rounding to the nearest whole number
// would leave 87.
TEST(HitTest, RoundingUpTakesALossTowardsZero) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* target = f.Add(true, 0);
    target->OnDamaged(BattleFixture::Hit(attacker, target, -12.7f));
    EXPECT_FLOAT_EQ(target->BasePointOf(StatType::hp), 88);
}

// The shield answers being attacked, not being hurt, so a dodge does not silence it. Its counter
// is worth 20 % of 50, which takes the attacker from 100 to 90.
TEST(HitTest, ADodgedHitStillWakesTheIcicleShieldsUnlessItIgnoresThem) {
    for (bool ignore : {false, true}) {
        // A new fixture for each pass keeps hp and queued rolls of the first from leaking into the
        // second.
        BattleFixture f;
        BaseCharacter* attacker = f.Add(false, 0, {{StatType::accuracy, 100}});
        BaseCharacter* target = f.Add(true, 0, {{StatType::dodge, 50}, {StatType::attack, 50}});
        f.Put<BuffIcicleShieldEffectData>(target, target);  // 20 % of 50 attack
        DamageData hit = BattleFixture::Hit(attacker, target, -30);
        hit.ignoreDodge = false;
        hit.ignoreIcicleShield = ignore;
        f.Roll({10});  // below the dodge chance: dodged
        f.Roll({0});   // the shield's counter lands

        target->OnDamaged(hit);
        // The counter comes after the hit has been dealt with, so time must pass before the
        // attacker's hp is read.
        f.RunSeconds(0.3f);

        EXPECT_FLOAT_EQ(target->BasePointOf(StatType::hp), 100) << "dodged";
        EXPECT_FLOAT_EQ(attacker->BasePointOf(StatType::hp), ignore ? 100 : 90) << "ignore " << ignore;
        // Whether or not a counter came, the attacker must end up with no wait and no pending
        // counters, or its next turn would be held up.
        EXPECT_FALSE(attacker->haveToWait);
        EXPECT_TRUE(attacker->icicleDamageList.empty());
    }
}

TEST(HitTest, TwoIcicleShieldsCounterInTurnAndAFailedRollIsDropped) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* target = f.Add(true, 0, {{StatType::attack, 50}});
    auto first = f.Put<BuffIcicleShieldEffectData>(target, target);
    // Two separate shields on one combatant, each with its own chance and its own roll.
    auto second = f.Put<BuffIcicleShieldEffectData>(target, target);
    // Changed after the shield was put on, so the chance has to be read when the hit lands and not
    // when the effect is applied.
    second->icicleChance = 100;
    f.Roll({75, 99});  // the 60 % shield misses, the 100 % one lands

    target->OnDamaged(BattleFixture::Hit(attacker, target, -1));
    EXPECT_TRUE(attacker->haveToWait) << "the attacker's next turn waits for the counters";
    f.RunSeconds(0.5f);

    // Only one counter of 10 got through; had the failed roll counted as well, 80 would be left.
    EXPECT_FLOAT_EQ(attacker->BasePointOf(StatType::hp), 90);
    EXPECT_FALSE(attacker->haveToWait);
}

// A hit of 33 gives back 6.6, rounded up to 7, so the attacker goes from 50 to 57.
TEST(HitTest, LifeStealRecoversTheRawShareOfTheDamageDealt) {
    BattleFixture f;
    // Started at half hp so that the recovery has room and is not cut off at the maximum.
    BaseCharacter* attacker = f.Add(false, 0, {{StatType::hp, 50}});
    BaseCharacter* target = f.Add(true, 0);
    f.Put<BuffVampiricBloodEffectData>(attacker, attacker);  // 20 %
    target->OnDamaged(BattleFixture::Hit(attacker, target, -33));
    EXPECT_FLOAT_EQ(attacker->BasePointOf(StatType::hp), 57);  // ceil(33 x 0.2)
}

// Of the 50 healed, 10 fill hp from 90 to 100 and 40 are left over. The shield takes 20 of them,
// its cap, and the rest is lost, while the text still names the full 50.
TEST(RecoveryTest, HealingAboveTheMaximumBecomesShieldUpToItsCap) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::hp, 90}, {StatType::maxShield, 20}});
    c->OnRecovery(50, StatType::hp, StatModifyType::Fixed, false, false);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 100);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::shield), 20);
    EXPECT_TRUE(f.Shows("HP + 50"));
}

// The same recovery as in the test above: hp is filled as before, but the debuff keeps the
// left-over 40 out of the shield and says so in a text.
TEST(RecoveryTest, AnUnrecoverableShieldLosesTheExcess) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::hp, 90}, {StatType::maxShield, 20}});
    f.Put<DebuffUnrecoverableShieldEffectData>(c, f.Add(false, 0));
    c->OnRecovery(50, StatType::hp, StatModifyType::Fixed, false, false);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 100);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::shield), 0);
    EXPECT_TRUE(f.Shows("Unrecoverable Shield"));
}

// A rate of 0 changes nothing, yet the text must appear so that the recovery does not look as if
// it had been skipped.
TEST(RecoveryTest, ARecoveryOfZeroIsShownToo) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    c->OnRecovery(0, StatType::hp, StatModifyType::FixedRate, false, true);
    EXPECT_TRUE(f.Shows("HP + 0"));
}

// "HP + 50" and "MP + 50" of one recovery, or "Burn" and its damage a frame later, would cover
// each other: the texts about one combatant still showing stack a line apart, and once they have
// gone the next starts again at the base.
TEST(RecoveryTest, TextsOfOneCombatantStillShowingStackUpwardsAndDoNotOverlap) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::hp, 10}, {StatType::mp, 10}});
    // Reads the pool and not the scene: texts that have gone stay in the list but are inactive.
    // Looking up the name throws if the pool has no such entry, so it is called only after a text
    // has been shown.
    auto heights = [] {
        std::vector<float> shown;
        for (GameObject* text : ObjectPool::Inst()->list.at("FloatingText"))
            if (text->activeSelf()) shown.push_back(text->transform().position().y);
        return shown;
    };
    c->OnRecovery(50, StatType::hp, StatModifyType::Fixed, false, true);
    c->OnRecovery(50, StatType::mp, StatModifyType::Fixed, false, true);  // the same frame
    f.engine.Run(3);
    c->OnRecovery(5, StatType::hp, StatModifyType::Fixed, false, true);  // three frames on
    f.engine.Run(1);
    c->OnEffectDamage(-5, StatType::hp, StatModifyType::Fixed, false);  // and the next
    ASSERT_TRUE(f.Shows("HP + 50"));
    ASSERT_TRUE(f.Shows("MP + 50"));
    ASSERT_TRUE(f.Shows("HP + 5"));
    std::vector<float> shown = heights();
    ASSERT_EQ(shown.size(), 4u);
    // Taken before sorting, while the first entry is still the earliest text, the one that stands
    // at the base height. Sorting then puts neighbours in height next to each other for the
    // spacing check.
    const float first = shown[0];
    std::sort(shown.begin(), shown.end());
    // A line is 0.34 world units at the text's scale (0.8 at the least).
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], 0.34f * 0.8f - 1e-5f) << i;

    // Long enough for all four texts to go, so that the next one has nothing left to stack on.
    f.RunSeconds(1.2f);
    ASSERT_TRUE(heights().empty());
    c->OnRecovery(5, StatType::mp, StatModifyType::Fixed, false, true);
    ASSERT_EQ(heights().size(), 1u);
    EXPECT_NEAR(heights()[0], first, 0.21f) << "back at the base, give or take the scatter";
}

// Ten percent of 100 maximum hp is 10. The shield of 4 goes first and the remaining 6 leave 94,
// while the text shows the full 10.
TEST(EffectDamageTest, APercentOfMaximumHpIsTakenByTheShieldFirst) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::shield, 4}, {StatType::maxShield, 10}});
    c->OnEffectDamage(-10, StatType::hp, StatModifyType::FixedRate, false);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::shield), 0);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 94);
    EXPECT_TRUE(f.Shows("HP  -10"));
}

// A loss of 500 kills outright. The death event must fire exactly once, and of the two effects
// only the one marked IsNotRemoved may remain; the combatant's HUD is hidden as well.
TEST(DeathTest, DeathClearsRemovableEffectsAndKeepsPermanentOnes) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* c = f.Add(true, 0);
    auto removable = f.Put<BaseEffectData>(c, c);
    auto permanent = std::make_shared<BaseEffectData>();
    // The rolls are skipped so that the effect is sure to be on the combatant before the fatal
    // hit.
    BattleFixture::SkipRolls(*permanent);
    permanent->effectRemoveType = EffectRemoveType::IsNotRemoved;
    BattleFixture::Offer(permanent, c, c);
    int deaths = 0;
    c->OnDieEvent.Add(&deaths, "count", [&deaths] { ++deaths; });

    c->OnDamaged(BattleFixture::Hit(attacker, c, -500));
    EXPECT_TRUE(c->isDie);
    // The effects and the HUD are looked at only after half a second, which gives the clean-up
    // time to finish.
    f.RunSeconds(0.5f);

    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(c->effects.size(), 1u);
    EXPECT_EQ(c->effects[0], permanent);
    EXPECT_FALSE(f.display->HUDViewOf(*c)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ravenmark
