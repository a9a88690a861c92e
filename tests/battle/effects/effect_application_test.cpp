/*
 * Offers effects to combatants and checks whether they hold, what they change and how they end. A
 * test builds an effect, turns off the rolls it is not about, queues values for the rest and hands
 * it over with Offer, or lets Put make and hand it over in one call. An effect that holds stays in
 * the target's list, with its stat modifiers, icon and visual, until its turns run out or
 * ClearEffectData undoes it. Immediate changes and resurrections act at once and leave no entry
 * behind.
 */
#include <gtest/gtest.h>

#include "battle/effects/BuffResurrectionEffectData.h"
#include "screens/battle/EffectIcon.h"
#include "screens/battle/EffectResources.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark {
namespace {

using testing::BattleFixture;

// Ignoring resistance leaves the chance roll as the one that decides, and the flag for failures
// makes a lost roll show up as a text. Tests about resistance turn these switches round.
std::shared_ptr<BaseEffectData> Debuff(float chance) {
    auto e = std::make_shared<BaseEffectData>();
    e->effectType = EffectType::Debuff;
    e->effectChance = chance;
    e->ignoreResist = true;
    e->showDebuffFailedEffect = true;
    return e;
}

// One queued roll and whether the effect is expected to hold with it.
struct RollCase {
    const char* name;
    float roll;
    bool holds;
};

TEST(EffectApplicationTest, TheChanceRollPassesAtExactlyTheEffectsChancePlusTheOwnersStat) {
    for (RollCase c : {RollCase{"at 70", 70.0f, true}, RollCase{"above", 70.01f, false}}) {
        BattleFixture f;
        BaseCharacter* owner = f.Add(false, 0, {{StatType::effectChance, 20}});
        BaseCharacter* target = f.Add(true, 0);
        f.Roll({c.roll});
        BattleFixture::Offer(Debuff(50), target, owner);
        EXPECT_EQ(target->effects.size(), c.holds ? 1u : 0u) << c.name;
        EXPECT_EQ(f.Shows("Failed"), !c.holds) << c.name;
    }
}

// The owner's accuracy of 100 is multiplied by the target's factor: at 0.8 the limit is 80, so a
// roll of 80 holds and 80.5 is resisted.
TEST(EffectApplicationTest, ResistanceScalesTheOwnersEffectAccuracy) {
    struct Case {
        float resistance;
        float roll;
        bool holds;
    };
    // Resistance 25 gives 0.8: rolls above 80 resist. Resistance -25 gives
    // 1.2: no roll in [0, 100] can exceed 120.
    for (Case c : {Case{25, 80, true}, Case{25, 80.5f, false}, Case{-25, 100, true}}) {
        BattleFixture f;
        BaseCharacter* owner = f.Add(false, 0, {{StatType::effectAccuracy, 100}});
        BaseCharacter* target = f.Add(true, 0, {{StatType::effectResistance, c.resistance}});
        auto e = Debuff(100);
        // With the chance roll off, the single queued value goes to the resistance roll.
        e->ignoreEffectChance = true;
        e->ignoreResist = false;
        f.Roll({c.roll});
        BattleFixture::Offer(e, target, owner);
        EXPECT_EQ(target->effects.size(), c.holds ? 1u : 0u) << c.resistance << " " << c.roll;
        EXPECT_EQ(f.Shows("Resist"), !c.holds);
    }
}

// A buff is not resisted but can still miss: the roll is compared with the owner's accuracy alone,
// and 70 against 70 holds.
TEST(EffectApplicationTest, ABuffFailsItsAccuracyRollAboveTheOwnersEffectAccuracy) {
    for (RollCase c : {RollCase{"at 70", 70.0f, true}, RollCase{"above", 71.0f, false}}) {
        BattleFixture f;
        BaseCharacter* owner = f.Add(true, 1, {{StatType::effectAccuracy, 70}});
        BaseCharacter* target = f.Add(true, 0);
        auto e = std::make_shared<BaseEffectData>();
        e->ignoreEffectChance = true;
        f.Roll({c.roll});
        BattleFixture::Offer(e, target, owner);
        EXPECT_EQ(target->effects.size(), c.holds ? 1u : 0u) << c.name;
        EXPECT_EQ(f.Shows("Miss"), !c.holds) << c.name;
    }
}

TEST(EffectApplicationTest, TheBattleTalliesEachOfferedEffectAndWhetherItHeld) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 1, {{StatType::effectAccuracy, 70}});
    BaseCharacter* target = f.Add(true, 0);
    BaseCharacter* fallen = f.Add(true, 2);
    fallen->isDie = true;
    // Makes a new effect for each offer, since an effect that holds is kept by its target. The
    // shared display name is what gathers the offers in one entry.
    const auto heal = [] {
        auto e = std::make_shared<BaseEffectData>();
        e->ignoreEffectChance = true;
        e->displayName = "Heal";
        return e;
    };
    // One value for each roll really made. The heals on the living target use 10, 90 and 10, so
    // two hold; the fallen ally draws none, and 50 is left for the debuff, which fails with its
    // chance of 0.
    f.Roll({10.0f, 90.0f, 10.0f, 50.0f});
    for (BaseCharacter* to : {target, target, fallen, target})
        BattleFixture::Offer(heal(), to, owner);
    auto debuff = Debuff(0);
    BattleFixture::Offer(debuff, target, owner);
    const auto& entries = f.battle->effectLandings.entries();
    ASSERT_EQ(entries.size(), 2u);
    // The fallen are not offered a heal at all; one of the three rolls missed.
    EXPECT_EQ(entries[0].offered, 3);
    EXPECT_EQ(entries[0].landed, 2);
    EXPECT_TRUE(entries[0].buff);
    EXPECT_FALSE(entries[1].buff);
    EXPECT_EQ(entries[1].landed, 0);
    EXPECT_EQ(entries[0].name, EffectLandingName(*target->effects.front()));
    EXPECT_NE(entries[0].name.find("ally"), std::string::npos);
    EXPECT_NE(entries[0].name.find("Heal"), std::string::npos);
}

// An ordinary effect is turned away without any text. The resurrection brings the combatant back
// with 40 hp, 20 MP and a gauge of 0.4, and does not stay in the list.
TEST(EffectApplicationTest, AFallenCombatantAcceptsOnlyAResurrection) {
    BattleFixture f;
    BaseCharacter* healer = f.Add(true, 1);
    BaseCharacter* fallen = f.Add(true, 0, {{StatType::hp, 0}});
    fallen->isDie = true;

    f.Put<BaseEffectData>(fallen, healer);
    EXPECT_TRUE(fallen->effects.empty());
    EXPECT_TRUE(f.Texts().empty()) << "refused silently";

    f.Put<BuffResurrectionEffectData>(fallen, healer);
    EXPECT_FALSE(fallen->isDie);
    EXPECT_FLOAT_EQ(fallen->BasePointOf(StatType::hp), 40);
    EXPECT_FLOAT_EQ(fallen->BasePointOf(StatType::mp), 20);
    EXPECT_FLOAT_EQ(fallen->BasePointOf(StatType::bp), 0.4f);
    EXPECT_TRUE(fallen->effects.empty()) << "a resurrection acts once and is gone";
}

// Two turns become three because the buff is given during its owner's own turn, whose end would
// otherwise use one up at once. Three turn ends bring the count to 0, and the icon shows the
// raised number from the start.
TEST(EffectApplicationTest, ASelfAppliedTurnEndBuffCountsTheCurrentTurnToo) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0);
    auto buff = std::make_shared<BaseEffectData>();
    BattleFixture::SkipRolls(*buff);
    buff->maintainTurn = 2;
    BattleFixture::Offer(buff, c, c);

    EXPECT_EQ(buff->maintainTurn, 3);
    EXPECT_EQ(EffectIcon::Of(buff->targetEffectIconObj).turnText->text, "3");
    BattleFixture::TurnEnd(c);
    BattleFixture::TurnEnd(c);
    EXPECT_EQ(c->effects.size(), 1u) << "through the current turn's end and one more";
    BattleFixture::TurnEnd(c);
    EXPECT_TRUE(c->effects.empty());
}

TEST(EffectApplicationTest, StackedBuffsShareOneVisualThatIsHandedOver) {
    BattleFixture f;
    // Registered before the first buff is offered, because the buff names its visual only by this
    // template name.
    EffectResources::Inst()->maintainEffects.push_back(EffectResources::MakeTemplate("B_Attack", "attack"));
    BaseCharacter* owner = f.Add(true, 1);
    BaseCharacter* c = f.Add(true, 0, {{StatType::attack, 100}});
    // Gives the same buff anew each time, as a separate object, so each one has its own modifier
    // and icon.
    auto make = [&] {
        auto buff = std::make_shared<BaseEffectData>();
        BattleFixture::SkipRolls(*buff);
        buff->displayName = "Attack";
        buff->effectAmount = 10;
        buff->effectMaintainObj = "B_Attack";
        BattleFixture::Offer(buff, c, owner);
        return buff;
    };
    auto first = make();
    auto second = make();

    // Two buffs of 10 on a base of 100 make 120: the second is not reckoned on the result of the
    // first, which would give 121 as a percentage.
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::attack), 120);
    EXPECT_EQ(c->stats.at(StatType::attack).Modifyers().size(), 2u);
    EXPECT_NE(first->targetEffectIconObj, second->targetEffectIconObj);
    ASSERT_NE(first->instanceEffectObj, nullptr);
    EXPECT_EQ(second->instanceEffectObj, nullptr) << "one visual per template";
    EXPECT_TRUE(f.Shows("Attack  Up")) << "two spaces before Up";

    // Remembered before the first buff is cleared, because the visual must then pass to the second
    // buff, still shown and still the same object. It is hidden only when the last buff using it
    // goes.
    GameObject* visual = first->instanceEffectObj;
    first->ClearEffectData();
    EXPECT_EQ(second->instanceEffectObj, visual);
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::attack), 110);
    second->ClearEffectData();
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::attack), 100);
}

// Hp of 60 out of 100 is a share of 60 %, so a maximum of 150 gives 90. Clearing the buff must
// scale hp back to 60 too, or the combatant would keep the 30 gained.
TEST(EffectApplicationTest, AMaximumHpBuffKeepsTheHpProportion) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::hp, 60}});
    auto buff = std::make_shared<BaseEffectData>();
    BattleFixture::SkipRolls(*buff);
    buff->effectAmount = 50;
    buff->targetModifyStatType = StatType::maxHp;
    BattleFixture::Offer(buff, c, f.Add(true, 1));

    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 90);
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::maxHp), 150);
    buff->ClearEffectData();
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 60);
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::maxHp), 100);
}

// The loss of 30 is written once and no effect is kept, so the five turn ends have nothing to run
// out and attack stays at 70.
TEST(EffectApplicationTest, AnImmediateStatChangeStaysAndADownTextHasOneSpace) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::attack, 100}});
    auto e = std::make_shared<BaseEffectData>();
    BattleFixture::SkipRolls(*e);
    e->displayName = "Attack";
    e->effectType = EffectType::Debuff;
    e->effectActOnType = EffectActOnType::Immediately;
    e->effectAmount = 30;
    BattleFixture::Offer(e, c, f.Add(false, 0));

    EXPECT_TRUE(c->effects.empty());
    EXPECT_TRUE(f.Shows("Attack Down"));
    for (int turn = 0; turn < 5; ++turn)
        BattleFixture::TurnEnd(c);
    EXPECT_FLOAT_EQ(c->GetStatPoint(StatType::attack), 70);
}

// The modifiers belong to the effect already applied, so a copy begins with none while the
// original keeps its one. Copying through the base type must still give the derived kind with its
// own values, which the cast and the 75 confirm.
TEST(EffectApplicationTest, ADeepCopyKeepsTheKindAndStartsWithoutModifiers) {
    BattleFixture f;
    BaseCharacter* c = f.Add(true, 0, {{StatType::attack, 100}});
    auto applied = f.Put<BaseEffectData>(c, c);
    auto copy = applied->DeepCopy();
    EXPECT_EQ(applied->statModifyers.size(), 1u);
    EXPECT_TRUE(copy->statModifyers.empty());
    auto resurrection = std::make_shared<BuffResurrectionEffectData>();
    resurrection->recoveryHP = 75;
    auto copied = std::dynamic_pointer_cast<BuffResurrectionEffectData>(resurrection->DeepCopy());
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->recoveryHP, 75);
}

}  // namespace
}  // namespace ravenmark
