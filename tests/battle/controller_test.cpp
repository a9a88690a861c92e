/*
 * Runs the battle controller on a simulated field and checks its state type, turn counters,
 * combatants' states and command panel. A test either calls Play and runs the engine until a state
 * is reached, or sets curBattleStateType and curTurnOnCharacter by hand and starts a single turn.
 * Commands then arrive through the panel, the battle's own buttons or replayed inputs, and must
 * have the same effect on the turn. Several checks depend on how many frames were run, so frame
 * counts and step lengths belong to the expectation. Settings, item table and inventory are
 * singletons shared between tests, so whatever a test puts there has to be reset.
 */
#include <gtest/gtest.h>

#include "battle/PlayerCommands.h"
#include "battle/behaviours/BaseItem.h"
#include "battle/effects/DebuffStunEffectData.h"
#include "battle/replay/ReplayInputs.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/BattleScreenView.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;
using State = BattleModeView::BattleStateType;

// A wave already on the field: two allies and one enemy, each with the plain
// attack of a new skill, fighting on automatic play unless a test says otherwise.
struct ControllerTest : ::testing::Test {
    // Declared first because members are initialised in order and the combatants below are created
    // through it.
    BattleTestField f;
    StageData stage;
    BaseCharacter* ally = f.Add(true, 0, 1.0f);
    BaseCharacter* ally2 = f.Add(true, 1, 0.9f);
    BaseCharacter* enemy = f.Add(false, 0, 0.8f);

    // Each combatant gets a skill object of its own, so the targets recorded on one skill never
    // mix with another's. Automatic play is switched on here and a test that wants a manual turn
    // switches it off again before starting one.
    void SetUp() override {
        for (BaseCharacter* c : {ally, ally2, enemy}) {
            c->skills.push_back(SkillData{std::make_shared<BaseSkill>()});
            c->skills.back().skillData->SetOwner(c);
            c->SetBasePointOf(StatType::attack, 10);
        }
        UserInfoDatabase::Inst().autoBattle = true;
        // The battle holds a pointer to the stage, so a test may still change maximumTurn or
        // waveDatas after this and the battle sees it.
        f.battle->curStageData = &stage;
        f.battle->curBattleModeType = BattleModeType::MiddleEarth;
    }
    // Runs even when an ASSERT leaves a test early, so changed automatic-play settings do not
    // reach the next test.
    void TearDown() override { UserInfoDatabase::ResetInstance(); }
    void Play() { f.battle->PlayingBattleWave(); }
    // Ten million hp against an attack of 10 keeps everyone standing, so only the turn limit can
    // end the battle. The maximum is raised first so that hp does not stand above it in between.
    void Toughen(BaseCharacter* c) {
        c->SetBasePointOf(StatType::maxHp, 1e7f);
        c->SetBasePointOf(StatType::hp, 1e7f);
    }
};

// With a limit of 3 the battle ends by itself although nobody falls. Both counters stop at 3, and
// the label shows the turns used before the limit.
TEST_F(ControllerTest, TheTurnLimitCountsAlliedTurnsAndEndsTheBattle) {
    stage.maximumTurn = 3;
    for (BaseCharacter* c : {ally, ally2, enemy})
        Toughen(c);
    Play();
    // The count of 7200 bounds the wait: a battle that never reaches BattleEnd fails here instead
    // of looping forever.
    ASSERT_TRUE(
        f.engine.RunUntil([&] { return f.battle->curBattleStateType == State::BattleEnd; }, 60 * 120));
    EXPECT_EQ(f.battle->curUsedTurn, 3);
    EXPECT_EQ(f.battle->usedTurnAll, 3);
    EXPECT_EQ(f.display->screen->turnText->text, "<color=#D10600>USED TURN : 3/3</color>");
}

// Notes each turn the controller reports as begun, and the states it finds then.
struct TurnWatch final : BattleDisplay {
    // Not owned, and read without a null check in TurnBegun, so it has to be set before this
    // display is handed to the battle.
    BattleModeView* battle = nullptr;
    // The state is copied at the moment of the report, because the combatant has moved on by the
    // time the test looks.
    struct Begun {
        BaseCharacter* who;
        bool wasGiven;
        BaseCharacter::CharacterStateType state;
    };
    std::vector<Begun> begun;
    // Comparing with curTurnOnCharacter shows whether the turn had already been given to this
    // combatant when it was reported.
    void TurnBegun(BaseCharacter& c) override {
        begun.push_back({&c, battle->curTurnOnCharacter == &c, c.curStateType});
    }
};

// Every turn given is reported once, before its turn-start effects run; an
// allied one after the turn counter has counted it.
TEST_F(ControllerTest, EachTurnGivenIsReportedAsBegunBeforeItsTurnStart) {
    stage.maximumTurn = 4;
    for (BaseCharacter* c : {ally, ally2, enemy})
        Toughen(c);
    TurnWatch watch;
    watch.battle = f.battle;
    f.battle->display = &watch;
    Play();
    ASSERT_TRUE(
        f.engine.RunUntil([&] { return f.battle->curBattleStateType == State::BattleEnd; }, 60 * 120));
    // The watch is a local and dies before the fixture, so the battle is pointed back at the
    // field's own display.
    f.battle->display = f.display;

    int allied = 0;
    bool enemyTurn = false;
    for (const TurnWatch::Begun& turn : watch.begun) {
        EXPECT_TRUE(turn.wasGiven);
        EXPECT_EQ(turn.state, BaseCharacter::CharacterStateType::TurnWait);
        allied += turn.who->isAlly ? 1 : 0;
        enemyTurn = enemyTurn || !turn.who->isAlly;
    }
    // A missing or doubled report of an allied turn would break this equality; enemy turns are
    // left out because the counter does not count them.
    EXPECT_EQ(allied, f.battle->usedTurnAll);
    EXPECT_TRUE(enemyTurn);
}

// A maximumTurn of 0 means no limit, not an immediate end. The run covers 5400 frames of 1/30 s,
// which is 180 s, and more than ten turns are used while the wave still plays.
TEST_F(ControllerTest, AStageWithoutATurnLimitGoesOn) {
    stage.maximumTurn = 0;
    for (BaseCharacter* c : {ally, ally2, enemy})
        Toughen(c);
    Play();
    f.engine.Run(60 * 90, 1.0f / 30.0f);
    EXPECT_EQ(f.battle->curBattleStateType, State::WavePlaying);
    EXPECT_GT(f.battle->curUsedTurn, 10);
}

// InitTurn is called directly with a full gauge of 1.0 and an overflow of 0.25. Losing the turn
// spends the gauge as a played turn would, so bp restarts at 0.25 rather than 0, while the state
// stays TurnInit until the closing wait is over.
TEST_F(ControllerTest, AStunnedCombatantLosesItsTurnAndRestartsFromItsOverflow) {
    ally->effects.push_back(std::make_shared<DebuffStunEffectData>());
    ally->SetBasePointOf(StatType::bp, 1.0f);
    ally->behaviourOverPoint = 0.25f;
    f.battle->curTurnOnCharacter = ally;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->InitTurn();
    f.engine.Run(9, 0.05f);  // 0.45 s: regeneration waits 0.1 + 0.3 s, then the stun
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::bp), 0.25f);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnInit);
    // Fifteen frames make 0.75 s, just short of the 0.8 s that the first 0.4 s and the closing 0.4
    // s add up to; the sixteenth frame below reaches it.
    f.engine.Run(6, 0.05f);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnInit) << "0.4 s pass before the end";
    f.engine.Run(1, 0.05f);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnWait);
    EXPECT_TRUE(enemy->skills[0].skillData->targetingCharacters.empty()) << "no behaviour was played";
}

// With both sides down the end of the turn could count as a defeat or a cleared wave; the cleared
// wave wins.
TEST_F(ControllerTest, BothSidesFallingTogetherClearsTheWave) {
    // Two waves leave one to go on to, so clearing the first leads to WaveEnd and not to the end
    // of the battle.
    stage.waveDatas.resize(2);
    f.battle->curBattleStateType = State::WavePlaying;
    for (BaseCharacter* c : {ally, ally2, enemy})
        c->isDie = true;
    f.battle->OnEndTurn();
    EXPECT_EQ(f.battle->curBattleStateType, State::WaveEnd);
    // Twelve frames of 0.05 s give the controller 0.6 s to empty the enemy list and move on.
    f.engine.Run(12, 0.05f);
    EXPECT_TRUE(f.battle->enemyList.empty());
    EXPECT_EQ(f.battle->curWaveNum, 1) << "the next wave was started";
}

// No frame is run between the button and the checks, so the panel must close, the enemy be chosen
// and the skill start within the call itself. Otherwise the waiting ally would stay in TurnOn with
// nobody left to command it.
TEST_F(ControllerTest, SwitchingOnAutomaticBattleWhileAnAllyWaitsPlaysItAtOnce) {
    UserInfoDatabase::Inst().autoBattle = false;
    UserInfoDatabase::Inst().manualAutoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    ally->StartTurn();
    ASSERT_TRUE(f.panel->isOpen);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnOn);
    f.battle->ButtonAutoOnOff();
    EXPECT_TRUE(UserInfoDatabase::Inst().autoBattle);
    EXPECT_FALSE(f.panel->isOpen);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnPlay);
    EXPECT_EQ(ally->skills[0].skillData->targetingCharacters, std::vector<BaseCharacter*>{enemy});
}

// The panel stays open while the chosen skill plays: a second choice, target or end of turn
// then would act twice in one turn.
TEST_F(ControllerTest, WhileAChosenSkillPlaysThePanelTakesNoSecondCommand) {
    UserInfoDatabase::Inst().autoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    BaseBehaviour* skill = ally->skills[0].skillData.get();
    // A cost makes a second use visible: one payment leaves 40 MP, another would leave 30.
    skill->useCost = 10;  // MP
    ally->StartTurn();
    f.panel->OnBehaviourSelect(skill);
    f.panel->OnTargetSelect(enemy);
    ASSERT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnPlay);
    ASSERT_FLOAT_EQ(ally->BasePointOf(StatType::mp), 40.0f);

    // The same three commands a player could still press on the open panel; none may pay, retarget
    // or end the turn while the state is TurnPlay.
    f.panel->OnBehaviourSelect(skill);
    f.panel->OnTargetSelect(enemy);
    f.panel->ButtonEndTurn();

    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::mp), 40.0f) << "paid once";
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnPlay) << "the turn is still played";
    EXPECT_EQ(player_commands::WaitingAlly(*f.battle), nullptr);
}

// The overlay's alpha goes from 0 to 0.6 while the ally waits and back to 0 after the turn is
// ended by hand. Twenty frames each way are enough for the change to be complete.
TEST_F(ControllerTest, TheFieldDimsWhileAManualTurnWaitsAndClearsWhenItEnds) {
    UserInfoDatabase::Inst().autoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    Image* blur = f.display->turnOnBlurImage;
    EXPECT_FLOAT_EQ(blur->color.a, 0.0f);
    ally->StartTurn();
    f.engine.Run(20);
    EXPECT_FLOAT_EQ(blur->color.a, 0.6f);
    f.panel->ButtonEndTurn();
    f.engine.Run(20);
    EXPECT_FLOAT_EQ(blur->color.a, 0.0f);
}

// The simulator replays manual battles with no screen at all: the turn waits, and the
// recorded commands reach the rules straight.
TEST_F(ControllerTest, WithoutAPanelAManualTurnWaitsAndTakesItsRecordedCommandsOnce) {
    // The fixture's pointer is cleared with the object, and one frame is run so that the battle
    // has dropped its own reference before the turn starts; the ASSERT below confirms it.
    f.engine.scene().Destroy(f.panel->gameObject());
    f.panel = nullptr;
    f.engine.Run(1);
    ASSERT_EQ(f.battle->turnOnBehaviourView, nullptr);
    UserInfoDatabase::Inst().autoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    ally->skills[0].skillData->useCost = 10;
    ally->StartTurn();
    ASSERT_EQ(player_commands::WaitingAlly(*f.battle), ally);

    const replay::RecordedInput skill{.kind = "skill", .skill = 0, .targetAlly = false, .targetSlot = 0};
    // The ally has one skill, so index 3 is refused. The refusal must not use up the turn, since
    // the valid command right after it still has to succeed.
    EXPECT_FALSE(replay::ApplyInput(*f.battle, {.kind = "skill", .skill = 3, .targetSlot = 0}))
        << "no such skill";
    EXPECT_TRUE(replay::ApplyInput(*f.battle, skill));
    EXPECT_FALSE(replay::ApplyInput(*f.battle, skill)) << "the turn is played already";
    EXPECT_FALSE(replay::ApplyInput(*f.battle, {.kind = "endTurn"}));
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::mp), 40.0f);
    EXPECT_EQ(ally->skills[0].skillData->targetingCharacters, std::vector<BaseCharacter*>{enemy});
}

// A replayed item without a panel is the player's stack: refused while none is held, then
// spent from the stack like one chosen on the pop-up.
TEST_F(ControllerTest, WithoutAPanelARecordedItemIsTakenFromThePlayersStack) {
    f.engine.scene().Destroy(f.panel->gameObject());
    f.panel = nullptr;
    f.engine.Run(1);
    ItemData potion;
    // The recorded input names the item only by this number, so the table entry, the inventory
    // stack and the input must agree on 7.
    potion.idx = 7;
    auto item = std::make_shared<BaseItem>();
    item->useCostType = BaseBehaviour::UseCostType::item;
    item->targetType = BaseBehaviour::TargetType::Ally;
    potion.itemData = item;
    ItemDatabaseResoucesLoad::Inst().items.push_back(potion);
    stage.maximumItemCount = 10;
    UserInfoDatabase::Inst().autoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    ally->StartTurn();
    const replay::RecordedInput use{.kind = "item", .item = 7, .targetAlly = true, .targetSlot = 1};

    EXPECT_FALSE(replay::ApplyInput(*f.battle, use)) << "none held";
    // Two are held so that one remains afterwards, which tells spending one from emptying the
    // stack.
    UserInventoryDatabase::Inst().AddItem(7, 2);
    EXPECT_TRUE(replay::ApplyInput(*f.battle, use));

    EXPECT_EQ(f.battle->curUsedItem, 1);
    EXPECT_EQ(UserInventoryDatabase::Inst().FindItemData(7)->count, 1);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnPlay);
    // TearDown does not reset the item table or the inventory, so the test does it for those that
    // follow.
    ItemDatabaseResoucesLoad::ResetInstance();
    UserInventoryDatabase::ResetInstance();
}

// Ending the turn without a panel spends the gauge down to its overflow, as the button does.
TEST_F(ControllerTest, WithoutAPanelARecordedEndOfTurnSpendsTheGauge) {
    f.engine.scene().Destroy(f.panel->gameObject());
    f.panel = nullptr;
    f.engine.Run(1);
    UserInfoDatabase::Inst().autoBattle = false;
    f.battle->curBattleStateType = State::WavePlaying;
    f.battle->curTurnOnCharacter = ally;
    ally->StartTurn();
    // Set after StartTurn, so that only the recorded command can account for the gauge going from
    // 1.0 to 0.25.
    ally->SetBasePointOf(StatType::bp, 1.0f);
    ally->behaviourOverPoint = 0.25f;

    EXPECT_TRUE(replay::ApplyInput(*f.battle, {.kind = "endTurn"}));

    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::bp), 0.25f);
    EXPECT_EQ(ally->curStateType, BaseCharacter::CharacterStateType::TurnWait);
}

// The scale belongs to the engine's clock and would outlast the battle, so ending the stage has to
// put it back from 1.5 to 1.
TEST_F(ControllerTest, TheSpeedButtonScalesTimeUntilTheBattleEnds) {
    f.battle->ButtonSpeedx2();
    EXPECT_FLOAT_EQ(f.engine.time().timeScale, 1.5f);
    EXPECT_EQ(f.display->screen->speedx2Button->gameObject()->GetComponentInChildren<Text>(true)->text,
              "SPEED\nx1.5");
    f.battle->EndBattleStage();
    EXPECT_FLOAT_EQ(f.engine.time().timeScale, 1.0f);
    f.battle->ButtonSpeedx2();
}

}  // namespace
}  // namespace ravenmark
