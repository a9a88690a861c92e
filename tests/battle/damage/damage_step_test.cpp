/*
 * Plays single damage steps, and one step that hands out a stat effect, inside a bare passive
 * skill and checks the numbers that come out. The formulas are asked of the step directly, while
 * rolls, loops and effect copies go through OnPlayBehaviour and are read after RunSeconds has
 * moved the battle on. The owner reaches a step only through SkillWith, so the skill is built
 * before the step is asked for anything, even in tests that never use the skill again. Each test,
 * and each round of a looping test, has its own BattleFixture, so combatants and queued rolls
 * never carry over.
 */
#include <gtest/gtest.h>

#include "battle/behaviours/BaseSkill.h"
#include "battle/behaviours/DamageBehaviourSequenceData.h"
#include "battle/behaviours/StatEffectBehaviourSequenceData.h"
#include "battle/effects/DamageBurnEffectData.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark {
namespace {

using testing::BattleFixture;
using Step = DamageBehaviourSequenceData;

// A passive skill of `owner` holding `step`: a passive never ends a turn, so
// the step plays without the turn flow around it.
std::shared_ptr<BaseSkill> SkillWith(BaseCharacter* owner, std::shared_ptr<BaseBehaviourSequenceData> step) {
    auto skill = std::make_shared<BaseSkill>();
    skill->actionType = BaseBehaviour::BehaviourType::Passive;
    skill->useCostType = BaseBehaviour::UseCostType::None;
    // The step is moved from the by-value parameter, so the caller's own pointer still refers to
    // the same step and can change its settings after the skill is built.
    skill->behaviourSequenceDatas = {std::move(step)};
    // The owner is handed over last, once the step is already in the list; no other call here
    // tells the step whose stats to use.
    skill->SetOwner(owner);
    return skill;
}

// Switches off the dodge, block, miss and critical outcomes, so a test built on this step gets the
// same number without queuing rolls. A test about rolls has to turn the ones it needs back on.
std::shared_ptr<Step> QuietStep() {
    auto step = std::make_shared<Step>();
    step->ignoreDodge = step->ignoreBlock = true;
    step->doNotMiss = step->doNotCritical = true;
    return step;
}

TEST(DamageStepTest, BasePointSubtractsDefenceAndAddsTheDefencePiercingPart) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0, {{StatType::attack, 100}, {StatType::ignoreDefence, 10}});
    BaseCharacter* target = f.Add(false, 0, {{StatType::defence, 40}});
    auto step = QuietStep();
    step->usePoint = 150;
    auto skill = SkillWith(owner, step);

    // (100 - 40) x 1.5 + 100 x 1.5 x 10 %
    EXPECT_FLOAT_EQ(step->CalculateBasePoint(target), 105);

    // Defence now exceeds attack, and 100 - 400 would give -450 after the 150 %. The expected 15
    // is 100 x 1.5 x 10 % alone, so the first part stops at zero and doesn't eat into the piercing
    // part.
    target->SetBasePointOf(StatType::defence, 400);
    EXPECT_FLOAT_EQ(step->CalculateBasePoint(target), 15) << "only the piercing part is left";
}

struct ElementCase {
    float ownerPoint;
    float targetPoint;
    float factor;
};

class ElementTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementTest, TheGapOfElementPointsScalesTheBase) {
    const ElementCase c = GetParam();
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0, {{StatType::attack, 100}, {StatType::fire, c.ownerPoint}});
    BaseCharacter* target = f.Add(false, 0, {{StatType::fire, c.targetPoint}});
    f.records[0]->elementType = ElementType::FIRE;
    auto step = QuietStep();
    auto skill = SkillWith(owner, step);
    // The step keeps its default point, which turns 100 attack into a base of 100. The tolerance
    // is there for 100 / 120, which has no exact float value and comes to about 83.333.
    EXPECT_NEAR(step->CalculateBasePoint(target), 100 * c.factor, 1e-3);
}

// A target at -20 raises the base to 120, an owner at -20 facing 0 lowers it to about 83.3, and
// two sides at -20 cancel out. The row 5 against 20 pins that a target with the higher positive
// value doesn't reduce the damage.
INSTANTIATE_TEST_SUITE_P(Elements, ElementTest,
                         ::testing::Values(ElementCase{5, -20, 1.2f}, ElementCase{5, 20, 1.0f},
                                           ElementCase{-20, -20, 1.0f},
                                           ElementCase{-20, 0, 100.0f / 120.0f}));

struct RollCase {
    const char* name;
    float missRoll;
    float criticalRoll;
    float criticalDamage;
    float hpAfter;
};

class DamageRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(DamageRollTest, MissAndCriticalRollsScaleTheHit) {
    const RollCase c = GetParam();
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0,
                                 {{StatType::attack, 100},
                                  {StatType::accuracy, 90},
                                  {StatType::criticalChance, 50},
                                  {StatType::criticalDamage, c.criticalDamage}});
    // The plain row deals 100, which would empty the 100 HP that the other tests start from, so
    // both the maximum and the current HP are raised.
    BaseCharacter* target = f.Add(false, 0, {{StatType::maxHp, 1000}, {StatType::hp, 1000}});
    auto step = QuietStep();
    step->doNotMiss = step->doNotCritical = false;
    auto skill = SkillWith(owner, step);
    // Rolls are taken in the order they are queued: the miss roll first, then the critical roll. A
    // miss doesn't end the calculation, which is why the second roll still matters in the row with
    // both.
    f.Roll({c.missRoll, c.criticalRoll});

    skill->OnPlayBehaviour({target}, target);
    f.RunSeconds(0.1f);

    EXPECT_FLOAT_EQ(target->BasePointOf(StatType::hp), c.hpAfter) << c.name;
}

// A miss roll of 95 is above the accuracy of 90 and leaves 40 % of the hit: 1000 - 40 = 960. With
// a critical on top it is 100 x 0.4 x 1.5 = 60. Negative critical damage divides instead: 100 /
// 1.2 = 83.3, and the loss is rounded to 83, which leaves 917.
INSTANTIATE_TEST_SUITE_P(
    Rolls, DamageRollTest,
    ::testing::Values(RollCase{"plain", 50, 90, 50, 900}, RollCase{"miss", 95, 90, 50, 960},
                      RollCase{"miss and critical", 95, 10, 50, 940},
                      RollCase{"critical with negative critical damage", 50, 10, -20, 917}));

TEST(DamageStepTest, SmallerLivingTargetsCountsTheFallenOfTheOwnersSide) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0);
    for (int slot = 1; slot < 6; ++slot)
        f.Add(true, slot);
    // Slots 0 to 5 make six on the owner's side, and this leaves five living, the owner included.
    // The flag alone decides; HP is not touched.
    f.battle->playerList[5]->isDie = true;
    auto step = QuietStep();
    step->bonusDamageType = Step::BonusDamageType::Allys;
    step->bonusDamageAllyAndEnemyType = Step::BonusDamageAllyAndEnemyType::SmallerLivingTargets;
    auto skill = SkillWith(owner, step);
    EXPECT_FLOAT_EQ(step->GetBonusDamage(nullptr), 10);  // 10 x (6 - 5)
    step->bonusDamageAllyAndEnemyType = Step::BonusDamageAllyAndEnemyType::ManyLivingTargets;
    EXPECT_FLOAT_EQ(step->GetBonusDamage(nullptr), 40);  // 10 x (5 - 1)
}

TEST(DamageStepTest, AFixedAmountWithADebuffBonusAndNoDebuffsDealsNothing) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0);
    BaseCharacter* target = f.Add(false, 0);
    auto step = QuietStep();
    // With this off, the 80 is an amount in itself and not a percentage of attack. The bonus then
    // multiplies it instead of adding to it: no debuffs give 80 x 0 % = 0, and one burn gives 80 x
    // 10 % = 8.
    step->useSelfStat = false;
    step->usePoint = 80;
    step->bonusDamageType = Step::BonusDamageType::Target;
    step->bonusDamageTargetType = Step::BonusDamageTargetType::DebuffCount;
    auto skill = SkillWith(owner, step);
    EXPECT_FLOAT_EQ(step->CalculateBasePoint(target), 0);

    // Damage over time is not a debuff count, but it is a burn count.
    f.Put<DamageBurnEffectData>(target, owner);
    EXPECT_FLOAT_EQ(step->CalculateBasePoint(target), 0);
    step->bonusDamageTargetType = Step::BonusDamageTargetType::BurnCount;
    EXPECT_FLOAT_EQ(step->CalculateBasePoint(target), 8);  // 80 x 10 %
}

TEST(DamageStepTest, AnIgnoreLoopStepActsOncePerUseOverThreeLoops) {
    for (bool ignoreLoop : {true, false}) {
        BattleFixture f;
        BaseCharacter* owner = f.Add(true, 0, {{StatType::attack, 10}});
        BaseCharacter* a = f.Add(false, 0);
        BaseCharacter* b = f.Add(false, 1);
        auto step = QuietStep();
        step->ignoreLoop = ignoreLoop;
        auto skill = SkillWith(owner, step);
        skill->loopCount = 3;
        skill->loopDelayTime = 0.2f;
        skill->targetingType = BaseBehaviour::TargetingType::All;

        skill->OnPlayBehaviour({a, b}, a);
        // Three loops 0.2 s apart end well before 2.5 s, so a surplus hit would show up too. Both
        // targets end at 90 with ignoreLoop and at 70 without it: the limit is per use, not per
        // target.
        f.RunSeconds(2.5f);

        const float hits = ignoreLoop ? 1 : 3;
        EXPECT_FLOAT_EQ(a->BasePointOf(StatType::hp), 100 - 10 * hits) << "ignoreLoop " << ignoreLoop;
        EXPECT_FLOAT_EQ(b->BasePointOf(StatType::hp), 100 - 10 * hits) << "ignoreLoop " << ignoreLoop;
    }
}

TEST(StatEffectStepTest, ACombatantHitTwiceIsOfferedTwoSeparateCopies) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 0);
    BaseCharacter* target = f.Add(false, 0);
    auto step = std::make_shared<StatEffectBehaviourSequenceData>();
    BattleFixture::SkipRolls(*step->statEffectData);
    step->statEffectData->effectType = EffectType::Debuff;
    auto skill = SkillWith(owner, step);
    // Two picks with repeats allowed from a single candidate must choose the same combatant twice,
    // which makes the double hit certain in spite of the random targeting.
    skill->targetingType = BaseBehaviour::TargetingType::DuplicateRandom;
    skill->targetingCount = 2;

    skill->OnPlayBehaviour({target}, target);
    f.RunSeconds(0.1f);

    ASSERT_EQ(target->effects.size(), 2u);
    EXPECT_NE(target->effects[0], target->effects[1]);
    EXPECT_NE(target->effects[0], step->statEffectData);
    EXPECT_EQ(target->effects[0]->ownerCharacter, owner);
    EXPECT_EQ(target->effects[0]->ownerBehaviour, skill.get());
    EXPECT_TRUE(step->statEffectData->statModifyers.empty()) << "the template itself is never applied";
}

}  // namespace
}  // namespace ravenmark
