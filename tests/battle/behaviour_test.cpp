/*
 * Tests how a behaviour finds its possible targets, draws its hit list, plays its steps over time
 * and works out its cost. The targeting and timing tests share a field with one ally and four
 * enemies, while the cost tests build their own. Hit lists are filled during OnPlayBehaviour
 * itself, but steps and the end of a turn need engine frames, so the timing tests run the clock
 * and then compare recorded times or counted turn ends. Tests that change a skill's steps or its
 * sub behaviour call SetOwner again before playing it.
 */
#include <gtest/gtest.h>

#include "battle/behaviours/BaseBehaviourSequenceData.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;
using Behaviour = BaseBehaviour;

// A step that records when it played, in scaled seconds since the use began.
struct ClockStep final : SequenceKind<ClockStep> {
    // Held by shared pointer, so a copy of the step would still write to the list the test reads.
    std::shared_ptr<std::vector<double>> played = std::make_shared<std::vector<double>>();
    void PlaySequence() override {
        if (BeginPlay()) played->push_back(Engine::Current().time().time);
    }
    const char* KindName() const override { return "ClockStep"; }
};

// Keeps the order of the list, so comparisons check sorting as well as membership.
std::vector<int> Slots(const std::vector<BaseCharacter*>& list) {
    std::vector<int> slots;
    for (const BaseCharacter* c : list)
        slots.push_back(c->placeNum);
    return slots;
}

struct BehaviourTest : ::testing::Test {
    BattleTestField f;
    BaseCharacter* user = f.Add(true, 1);
    std::vector<BaseCharacter*> foes;
    void SetUp() override {
        // The slots are out of order on purpose, so a sorted result differs from the order of
        // joining. By index the foes stand in slots 4, 0, 2 and 5, and the one in slot 2 is the
        // only water element.
        for (int slot : {4, 0, 2, 5})
            foes.push_back(
                f.Add(false, slot, 1.0f, GradeType::B, slot == 2 ? ElementType::WATER : ElementType::FIRE));
    }
};

TEST_F(BehaviourTest, SelfTargetsTheOwnerEvenDeadAndTheDyingFlagPicksTheFallen) {
    auto skill = f.GiveSkill(user);
    skill->targetType = Behaviour::TargetType::Self;
    user->isDie = true;
    EXPECT_EQ(skill->FindSelectableTargets(), std::vector<BaseCharacter*>{user});
    skill->targetType = Behaviour::TargetType::Enemy;
    // foes[1] stands in slot 0: it drops out of the normal search and is the only one found once
    // the dying flag is set.
    foes[1]->isDie = true;
    EXPECT_EQ(Slots(skill->FindSelectableTargets()), (std::vector<int>{4, 2, 5}));
    skill->targetIsDying = true;
    EXPECT_EQ(Slots(skill->FindSelectableTargets()), (std::vector<int>{0}));
}

TEST_F(BehaviourTest, SortsTrimBeforeTheElementFilter) {
    auto skill = f.GiveSkill(user);
    skill->targetableSortType = Behaviour::TargetableSortType::Ascending;
    // Ascending order is 0, 2, 4, 5, cut to 0 and 2. Of these only slot 2 is water, and neither is
    // dark, so the last filter leaves an empty list rather than falling back to other targets.
    skill->targetableCount = 2;
    EXPECT_EQ(Slots(skill->FindSelectableTargets()), (std::vector<int>{0, 2}));
    skill->targetElementType = ElementType::WATER;
    EXPECT_EQ(Slots(skill->FindSelectableTargets()), (std::vector<int>{2}));
    skill->targetElementType = ElementType::DARK;
    EXPECT_TRUE(skill->FindSelectableTargets().empty());
    skill->targetElementType = ElementType::ALL;
    skill->targetableSortType = Behaviour::TargetableSortType::ScendingBySelf;
    user->placeNum = 4;  // a back slot sorts descending
    EXPECT_EQ(Slots(skill->FindSelectableTargets()), (std::vector<int>{5, 4}));
}

TEST_F(BehaviourTest, HitListsByTargetingType) {
    auto skill = f.GiveSkill(user);
    skill->targetableSortType = Behaviour::TargetableSortType::SelectScending;
    skill->targetableCount = 2;
    skill->OnPlayBehaviour(foes, foes[0]);  // slot 4: descending, cut to two
    EXPECT_EQ(Slots(skill->targetableCharacters), (std::vector<int>{5, 4}));
    // The two candidates are slots 5 and 4, but the default targeting type hits just the chosen
    // one.
    EXPECT_EQ(Slots(skill->targetingCharacters), (std::vector<int>{4}));

    skill->targetableSortType = Behaviour::TargetableSortType::All;
    skill->targetingType = Behaviour::TargetingType::DuplicateRandom;
    skill->targetingCount = 3;
    // With a single candidate a random draw has one possible outcome, so three draws with repeats
    // must give slot 2 three times.
    skill->OnPlayBehaviour({foes[2]}, foes[2]);
    EXPECT_EQ(Slots(skill->targetingCharacters), (std::vector<int>{2, 2, 2}));

    skill->targetingType = Behaviour::TargetingType::NotDuplicateRandom;
    // Four hits from four candidates need no draw. With two hits the chosen target takes the first
    // place and the second is random, so the test can only require that it is someone else.
    skill->targetingCount = 4;
    skill->OnPlayBehaviour(foes, foes[3]);
    EXPECT_EQ(skill->targetingCharacters, foes) << "the whole list in order, the target not added again";
    skill->targetingCount = 2;
    skill->OnPlayBehaviour(foes, foes[3]);
    ASSERT_EQ(skill->targetingCharacters.size(), 2u);
    EXPECT_EQ(skill->targetingCharacters[0], foes[3]);
    EXPECT_NE(skill->targetingCharacters[1], foes[3]);
}

TEST_F(BehaviourTest, LoopsOverlapAndTheTurnEndsWhenTheLastLoopEnds) {
    // Loops start 0.2 s apart and the late step waits 0.3 s, so the second loop begins before the
    // first has played its late step. The starts fall at 0, 0.2 and 0.4 s.
    auto skill = f.GiveSkill(user);
    auto early = std::make_shared<ClockStep>();
    auto late = std::make_shared<ClockStep>();
    late->delayTime = 0.3f;
    skill->behaviourSequenceDatas = {early, late};
    skill->loopCount = 3;
    skill->loopDelayTime = 0.2f;
    // GiveSkill set the owner while the step list was empty, so it is set again now that the steps
    // are in place.
    skill->SetOwner(user);
    int turnsEnded = 0;
    user->OnTurnEndListener.Add(this, "count", [&] { ++turnsEnded; });
    f.engine.Frame(0.1f);  // time 0.1: the use starts here
    const double start = f.engine.time().time;
    skill->OnPlayBehaviour(foes, foes[0]);
    EXPECT_NEAR(skill->EndTime(), 1.4f, 1e-6);
    // 30 frames of 0.05 s make 1.5 s: enough for the late steps at 0.3, 0.5 and 0.7 s, but short
    // of the turn's end at 0.4 + 1.4 = 1.8 s. The ten frames further down bring the total to 2.0
    // s.
    f.engine.Run(30, 0.05f);
    ASSERT_EQ(early->played->size(), 3u);
    EXPECT_NEAR((*early->played)[0] - start, 0.0, 1e-6);
    EXPECT_NEAR((*early->played)[1] - start, 0.2, 1e-6);
    EXPECT_NEAR((*early->played)[2] - start, 0.4, 1e-6);
    EXPECT_EQ(late->played->size(), 3u);
    EXPECT_EQ(turnsEnded, 0) << "the last loop ends 1.8 s after the first start";
    f.engine.Run(10, 0.05f);
    EXPECT_EQ(turnsEnded, 1);
}

TEST_F(BehaviourTest, IgnoredLoopDelayCanCutLateStepsAway) {
    auto skill = f.GiveSkill(user);
    auto late = std::make_shared<ClockStep>();
    late->delayTime = 0.9f;
    skill->behaviourSequenceDatas = {late};
    skill->loopCount = 2;
    skill->loopDelayTime = 0.5f;
    skill->ignoreLoopDelayTime = true;
    skill->SetOwner(user);
    skill->OnPlayBehaviour(foes, foes[0]);
    EXPECT_NEAR(skill->EndTime(), 1.1f, 1e-6);  // 0.9 + 0.7 - 0.5
    f.engine.Run(60, 0.05f);
    // The loop ends at 1.1 s, after the step's 0.9 s delay, so the step plays in both loops.
    EXPECT_EQ(late->played->size(), 2u);
    skill->loopDelayTime = 1.0f;  // 0.9 + 0.7 - 1.0 = 0.6 < 0.9: never played
    // The plays of the first use must go, or the list could not show that the second use played
    // nothing.
    late->played->clear();
    skill->OnPlayBehaviour(foes, foes[0]);
    f.engine.Run(80, 0.05f);
    EXPECT_TRUE(late->played->empty());
}

TEST_F(BehaviourTest, ARepeatingPassiveRegistersFirstAndActsOnEveryEvent) {
    auto passive = f.GiveSkill(user);
    auto step = std::make_shared<ClockStep>();
    passive->behaviourSequenceDatas = {step};
    passive->actionType = Behaviour::BehaviourType::Passive;
    passive->isRepeatPassive = true;
    passive->repeatTimingType = EffectRepeatType::TurnEnd;
    passive->targetType = Behaviour::TargetType::Self;
    passive->SetOwner(user);
    // For a repeating passive the first play only adds a listener for the chosen timing, here the
    // end of the owner's turn. Each later event then plays the steps.
    passive->OnPlayBehaviour(passive->FindSelectableTargets(), user);
    EXPECT_TRUE(passive->isUsedPassive);
    EXPECT_EQ(user->OnTurnEndListener.size(), 1u);
    f.engine.Frame(0.05f);
    EXPECT_TRUE(step->played->empty()) << "registering plays nothing";
    // Two events within one frame must not merge: both plays appear once the next frame has run.
    user->OnTurnEndListener.Invoke();
    user->OnTurnEndListener.Invoke();
    f.engine.Frame(0.05f);
    EXPECT_EQ(step->played->size(), 2u);
    // Clearing must undo both halves of the registration, the used flag and the listener; a
    // listener left behind would go on acting at each turn end.
    passive->ClearSkillData();
    EXPECT_FALSE(passive->isUsedPassive);
    EXPECT_TRUE(user->OnTurnEndListener.empty());

    auto once = f.GiveSkill(user);
    once->actionType = Behaviour::BehaviourType::Passive;
    once->OnPlayBehaviour(foes, foes[0]);
    // Emptied by hand, so a list that is still empty after the second call shows that no targets
    // were drawn again.
    once->targetingCharacters.clear();
    once->OnPlayBehaviour(foes, foes[0]);
    EXPECT_TRUE(once->targetingCharacters.empty()) << "a one-shot passive plays once";
}

TEST_F(BehaviourTest, ASubBehaviourPlaysBesideItsParentAndNeverEndsTheTurn) {
    auto skill = f.GiveSkill(user);
    auto sub = std::make_shared<BaseSkill>();
    sub->behaviourSequenceDatas.clear();
    sub->targetType = Behaviour::TargetType::Ally;
    skill->useSubBehaviour = true;
    skill->subBehaviour = sub;
    skill->subBehaviourTargetedtype = Behaviour::SubBehaviourTargetedtype::Self;
    // This call links the sub behaviour to its parent, so it has to follow the assignment of
    // subBehaviour.
    skill->SetOwner(user);
    EXPECT_EQ(sub->parentBehaviour, skill.get());
    int turnsEnded = 0;
    user->OnTurnEndListener.Add(this, "count", [&] { ++turnsEnded; });
    skill->OnPlayBehaviour(foes, foes[1]);
    EXPECT_EQ(sub->targetingCharacters, std::vector<BaseCharacter*>{user});
    // Inherit passes on the parent's chosen target, an enemy here, although the sub behaviour's
    // own target type is Ally.
    skill->subBehaviourTargetedtype = Behaviour::SubBehaviourTargetedtype::Inherit;
    skill->OnPlayBehaviour(foes, foes[1]);
    EXPECT_EQ(sub->targetingCharacters, std::vector<BaseCharacter*>{foes[1]});
    // Two seconds let both uses finish. Were the sub behaviour to end turns as well, the count
    // would be higher than two.
    f.engine.Run(40, 0.05f);
    EXPECT_EQ(turnsEnded, 2) << "only the parent's two uses end turns";
}

// One row of the cost table: who pays, how the cost is stated and the points expected. The name is
// printed when a row fails.
struct CostCase {
    const char* name;
    Behaviour::UseCostType type;
    StatModifyType modifier;
    int cost;
    bool ally;
    EnemyPowerType power;
    int expected;
};

TEST(SkillCostTest, PointsPaidBySideAndPower) {
    // The owner has 200 maximum and 50 current MP, and 1000 maximum HP. FixedRate takes a
    // percentage of the maximum, so an ally pays 10% of 200 = 20; Rate takes it of the current
    // points, 50% of 50 = 25. Enemies do not pay the plain share: of 1000 HP, 10% would be 100,
    // yet a middle boss pays 50 and a normal enemy 118.
    const CostCase cases[] = {
        {"fixed", Behaviour::UseCostType::mp, StatModifyType::Fixed, 7, false, EnemyPowerType::Boss, 7},
        {"ally rate of max", Behaviour::UseCostType::mp, StatModifyType::FixedRate, 10, true,
         EnemyPowerType::Normal, 20},
        {"boss mana", Behaviour::UseCostType::mp, StatModifyType::FixedRate, 10, false, EnemyPowerType::Boss,
         12},
        {"normal mana", Behaviour::UseCostType::mp, StatModifyType::FixedRate, 10, false,
         EnemyPowerType::Normal, 19},
        {"middle boss health", Behaviour::UseCostType::hp, StatModifyType::FixedRate, 10, false,
         EnemyPowerType::MiddleBoss, 50},
        {"normal health", Behaviour::UseCostType::hp, StatModifyType::FixedRate, 10, false,
         EnemyPowerType::Normal, 118},
        {"rate of current", Behaviour::UseCostType::mp, StatModifyType::Rate, 50, true,
         EnemyPowerType::Normal, 25},
        {"none", Behaviour::UseCostType::None, StatModifyType::Fixed, 10, true, EnemyPowerType::Normal, 0},
    };
    for (const CostCase& c : cases) {
        BattleTestField f;
        BaseCharacter* owner = f.Add(c.ally, 0);
        owner->SetBasePointOf(StatType::maxMp, 200);
        owner->SetBasePointOf(StatType::maxHp, 1000);
        EnemyCharacterData entry;
        entry.enemyPowerType = c.power;
        // Allies get no enemy entry, so the power column has no effect on their rows.
        if (!c.ally) owner->enemyCharacterData = &entry;
        auto skill = f.GiveSkill(owner);
        skill->useCostType = c.type;
        skill->useCostModifyerType = c.modifier;
        skill->useCost = c.cost;
        EXPECT_EQ(skill->GetUseCost(), c.expected) << c.name;
    }
}

TEST(SkillCostTest, UsabilityAndCostTexts) {
    BattleTestField f;
    BaseCharacter* owner = f.Add(true, 0);
    auto skill = f.GiveSkill(owner);
    skill->useCostType = Behaviour::UseCostType::hp;
    // The cost equals the 100 HP the owner has. Health must stay above the cost, since paying it
    // in full would leave the owner at zero, while mana may be used up entirely.
    skill->useCost = 100;
    EXPECT_FALSE(skill->CanUseBehaviour().result) << "an hp cost equal to the current hp is refused";
    // The text says that the skill cannot be used for lack of health.
    EXPECT_EQ(skill->CanUseBehaviour().reasonText, "체력이 부족해서 사용할 수 없습니다.");
    skill->useCostType = Behaviour::UseCostType::mp;
    skill->useCost = 50;
    EXPECT_TRUE(skill->CanUseBehaviour().result) << "an mp cost equal to the current mp is accepted";
    EXPECT_EQ(skill->GetBehaviourCostText(), "MP 50");
    skill->useCostModifyerType = StatModifyType::FixedRate;
    EXPECT_EQ(skill->GetBehaviourCostText(), "MP 50%");
    skill->useCostType = Behaviour::UseCostType::None;
    EXPECT_EQ(skill->GetBehaviourCostText(), "Passive");
    // The type alone refuses a passive, whatever it costs; the text says that passive skills
    // cannot be used.
    skill->actionType = Behaviour::BehaviourType::Passive;
    skill->useCostType = Behaviour::UseCostType::mp;
    EXPECT_EQ(skill->CanUseBehaviour().reasonText, "패시브 스킬은 사용할 수 없습니다.");
}

}  // namespace
}  // namespace ravenmark
