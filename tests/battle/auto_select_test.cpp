/*
 * Checks which skill an automatic turn picks and whom it aims at. The fixture sets an enemy-side
 * user with a basic skill against one allied foe; tests add skills or effects to the user, then
 * call NextChoice, which runs the selection and reads the outcome back from the skills' hit lists.
 * Spent mana and the place in the rotation carry over between calls, so the calls within a test
 * depend on their order.
 */
#include <gtest/gtest.h>

#include "battle/effects/DebuffProvocationEffectData.h"
#include "battle/effects/DebuffSelfHarmEffectData.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;
using Behaviour = BaseBehaviour;

// Automatic choices are read from the behaviour each turn played with.
struct AutoSelectTest : ::testing::Test {
    // Members initialise in declaration order: the field must come first, and the basic skill
    // enters the list ahead of those added by Active.
    BattleTestField f;
    BaseCharacter* user = f.Add(false, 0);
    BaseCharacter* foe = f.Add(true, 0);
    std::shared_ptr<BaseSkill> basic = f.GiveSkill(user);

    std::shared_ptr<BaseSkill> Active(int mpCost) {
        auto skill = f.GiveSkill(user);
        skill->useCost = mpCost;
        return skill;
    }
    // Which skill the next automatic turn plays (the one whose hit list was set).
    BaseBehaviour* NextChoice() {
        // Hit lists outlive a turn; without this an earlier skill could be found instead of the
        // new choice.
        for (auto& s : user->skills)
            s.skillData->targetingCharacters.clear();
        user->BehaviourAutoSelect();
        for (auto& s : user->skills) {
            if (!s.skillData->targetingCharacters.empty()) return s.skillData.get();
        }
        // Null means that no skill was given targets, so the turn was lost.
        return nullptr;
    }
};

TEST_F(AutoSelectTest, RotationAlternatesAndFallsBackWhenASkillLacksMana) {
    auto first = Active(10);
    auto second = Active(30);
    user->SetBasePointOf(StatType::mp, 45);
    EXPECT_EQ(NextChoice(), first.get());   // mp 35 left
    EXPECT_EQ(NextChoice(), second.get());  // mp 5 left
    EXPECT_EQ(NextChoice(), basic.get()) << "the first lacks mana: basic instead";
    user->SetBasePointOf(StatType::mp, 45);
    EXPECT_EQ(NextChoice(), first.get()) << "and the same skill is tried again";
}

TEST_F(AutoSelectTest, PassivesAreSkippedAndAListOfPassivesEndsOnTheBasicSkill) {
    auto passive = f.GiveSkill(user);
    passive->actionType = Behaviour::BehaviourType::Passive;
    EXPECT_EQ(NextChoice(), basic.get());
    auto active = Active(0);
    EXPECT_EQ(NextChoice(), active.get());
}

TEST_F(AutoSelectTest, ProvocationForcesTheBasicSkillOnAProvoker) {
    Active(0);
    BaseCharacter* provoker = f.Add(true, 3);
    auto provocation = std::make_shared<DebuffProvocationEffectData>();
    provocation->ownerCharacter = provoker;
    user->effects.push_back(provocation);
    auto selfHarm = std::make_shared<DebuffSelfHarmEffectData>();
    selfHarm->ownerCharacter = foe;
    user->effects.push_back(selfHarm);
    EXPECT_EQ(NextChoice(), basic.get());
    EXPECT_EQ(basic->targetingCharacters, std::vector<BaseCharacter*>{provoker})
        << "the first applied kind counts";

    // Dropping the provocation leaves self harm as the first forcing effect in the list.
    user->effects.erase(user->effects.begin());
    EXPECT_EQ(NextChoice(), basic.get());
    EXPECT_EQ(basic->targetingCharacters, std::vector<BaseCharacter*>{user}) << "self harm hits oneself";
}

TEST_F(AutoSelectTest, AProvokedCombatantWithAnUnusableBasicSkillLosesItsTurn) {
    // 999 is more than the 50 MP the fixture gives, so the forced basic skill cannot be paid.
    basic->useCost = 999;
    auto provocation = std::make_shared<DebuffProvocationEffectData>();
    provocation->ownerCharacter = foe;
    user->effects.push_back(provocation);
    user->SetBasePointOf(StatType::bp, 1.0f);
    user->behaviourOverPoint = 0.25f;
    EXPECT_EQ(NextChoice(), nullptr);
    EXPECT_FLOAT_EQ(user->BasePointOf(StatType::bp), 0.25f) << "the gauge restarts from its overflow";
}

}  // namespace
}  // namespace ravenmark
