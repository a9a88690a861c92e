/*
 * Pins down who acts first when action bars fill. SortTurnPriority is tested by changing one value
 * at a time between two characters, while the gauge tests feed bars by hand or through a battle
 * update and watch the overflow, the chosen character and the side preference that settles ties.
 */
#include <gtest/gtest.h>

#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;

TEST(TurnPriorityTest, RulesApplyInOrder) {
    BattleTestField f;
    BaseCharacter* ally = f.Add(true, 2, 10);
    BaseCharacter* enemy = f.Add(false, 0, 10);

    ally->behaviourOverPoint = 0.2f;
    enemy->behaviourOverPoint = 0.1f;
    // Preference 2 favours the enemy, so the ally's win shows that overflow outranks the side.
    EXPECT_TRUE(SortTurnPriority(*ally, *enemy, 2)) << "larger overflow first";

    enemy->behaviourOverPoint = 0.2f;
    enemy->SetBasePointOf(StatType::speed, 11);
    EXPECT_TRUE(SortTurnPriority(*enemy, *ally, 1)) << "then the faster";

    enemy->SetBasePointOf(StatType::speed, 10);
    EXPECT_TRUE(SortTurnPriority(*ally, *enemy, 1)) << "then the preferred side";
    EXPECT_TRUE(SortTurnPriority(*enemy, *ally, 2));

    BaseCharacter* strong = f.Add(true, 4, 10, GradeType::S);
    strong->behaviourOverPoint = 0.2f;
    // Slot 4 would lose to the ally's slot 2, so the grade has to be compared before the slot.
    EXPECT_TRUE(SortTurnPriority(*strong, *ally, 1)) << "then the higher grade";
    BaseCharacter* low = f.Add(true, 1, 10);
    low->behaviourOverPoint = 0.2f;
    EXPECT_TRUE(SortTurnPriority(*low, *ally, 1)) << "then the lower slot";
    EXPECT_FALSE(SortTurnPriority(*ally, *ally, 1));
}

TEST(GaugeTest, OverflowIsKeptAndCarriedIntoTheNextTurn) {
    BattleTestField f;
    BaseCharacter* c = f.Add(true, 0, 2.0f);
    c->AddBP(0.7f);
    c->AddBP(0.5f);
    // 0.7 + 0.5 = 1.2: the bar stops at 1.0 and the other 0.2 goes to behaviourOverPoint.
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::bp), 1.0f);
    EXPECT_NEAR(c->behaviourOverPoint, 0.2f, 1e-6);
    c->AddBP(0.3f);  // only the latest overflow is kept
    EXPECT_NEAR(c->behaviourOverPoint, 0.3f, 1e-6);
    EXPECT_TRUE(c->AllowBehaviour());
    // The full bar is replaced by the stored overflow, which is then cleared so that it cannot be
    // counted twice.
    c->CheckOverBehaviourGauge();
    EXPECT_NEAR(c->BasePointOf(StatType::bp), 0.3f, 1e-6);
    EXPECT_EQ(c->behaviourOverPoint, 0.0f);
    c->AddBP(-5.0f);
    EXPECT_EQ(c->BasePointOf(StatType::bp), 0.0f);
    c->isDie = true;
    c->AddTimeBP(1.0f);
    EXPECT_FALSE(c->AllowBehaviour()) << "the fallen fill but never act";
}

TEST(GaugeTest, SimultaneousFullGaugesAlternateSidesOnTies) {
    BattleTestField f;
    BaseCharacter* ally = f.Add(true, 0, 1.0f);
    BaseCharacter* enemy = f.Add(false, 0, 1.0f);
    f.battle->curBattleStateType = BattleModeView::BattleStateType::WavePlaying;
    f.battle->curTurnStateType = BattleModeView::TurnStateType::WaitingTurnOn;
    // Speed, slot and bar are equal, so both fill in the same step and the side preference
    // decides. It then becomes 2, which gives the next tie to the enemies.
    ally->SetBasePointOf(StatType::bp, 0.96f);
    enemy->SetBasePointOf(StatType::bp, 0.96f);
    f.battle->Update(0.05f);
    EXPECT_EQ(f.battle->curTurnOnCharacter, ally) << "the first tie goes to the allies";
    EXPECT_EQ(f.battle->turnPreference, 2);
    EXPECT_EQ(f.battle->curUsedTurn, 1);
    EXPECT_EQ(f.battle->curTurnStateType, BattleModeView::TurnStateType::InitTurn);
}

}  // namespace
}  // namespace ravenmark
