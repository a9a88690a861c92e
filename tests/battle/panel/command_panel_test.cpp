/*
 * Checks the battle command panel by reading its widgets back after the presses and calls a
 * player's turn would cause. The fixture places an ally and a foe, gives the ally three skills and
 * opens the panel on the ally's turn. Each test then reads the fresh panel or drives it through a
 * slot button or a panel method, and compares texts, colours, active flags or stats. Skills fill
 * the slots in the order they were given: 0 is the plain one, 1 costs health, 2 is passive.
 */
#include <gtest/gtest.h>

#include "data/stages/StageData.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "player/UserInfoDatabase.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;
using Behaviour = BaseBehaviour;

// Members initialise in declaration order, so f has to stay first: the panel, the characters and
// the skills are all taken from it. Swapping the GiveSkill lines would shift the slot indices the
// tests use.
struct CommandPanelTest : ::testing::Test {
    BattleTestField f;
    TurnOnBehaviourView* panel = f.panel;
    BaseCharacter* ally = f.Add(true, 2);
    BaseCharacter* foe = f.Add(false, 0);
    UserCharacterData record;
    StageData stage;
    std::shared_ptr<BaseSkill> basic = f.GiveSkill(ally);
    std::shared_ptr<BaseSkill> hpSkill = f.GiveSkill(ally);
    std::shared_ptr<BaseSkill> passive = f.GiveSkill(ally);

    void SetUp() override {
        // A single level row with maxExp 1000 gives the experience texts a known divisor.
        ValueDatabaseStaticJson::Inst().valueDatas = {{.level = 1, .maxExp = 1000}};
        f.battle->curStageData = &stage;
        record.level = 1;
        record.exp = 123;
        ally->userCharacterData = &record;
        // Both skills get the same 15 percent health cost, so a different text in their slots
        // comes from the action type set below.
        for (auto& skill : {hpSkill, passive}) {
            skill->useCostType = Behaviour::UseCostType::hp;
            skill->useCost = 15;
            skill->useCostModifyerType = StatModifyType::FixedRate;
        }
        passive->actionType = Behaviour::BehaviourType::Passive;
        // The ally's manual turn has begun and waits for a command.
        UserInfoDatabase::Inst().autoBattle = false;
        f.battle->curTurnOnCharacter = ally;
        ally->curStateType = BaseCharacter::CharacterStateType::TurnOn;
        panel->OnInitView(ally);
        panel->OnOpenView();
    }
};

TEST_F(CommandPanelTest, TheSkillRowShowsCostsAndEmptySlotsAtTheEnd) {
    // Five slots for three skills leave 3 and 4 empty. The size is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(panel->skillSlots.size(), 5u);
    EXPECT_EQ(panel->skillSlots[0].costText->text, "MP 0");
    EXPECT_EQ(panel->skillSlots[1].costText->text, "HP 15%");
    EXPECT_EQ(panel->skillSlots[1].costText->color, panel->skillHpTextColor);
    EXPECT_EQ(panel->skillSlots[2].costText->text, "Passive");
    EXPECT_EQ(panel->skillSlots[2].costText->color, panel->skillPassiveColor);
    for (int i : {3, 4}) {
        EXPECT_TRUE(panel->skillSlots[i].emptyMark->activeSelf()) << i;
        // With no listener, pressing an empty slot can select nothing.
        EXPECT_EQ(panel->skillSlots[i].button->listenerCount(), 0u) << i;
    }
    EXPECT_FALSE(panel->skillSlots[1].emptyMark->activeSelf());
}

TEST_F(CommandPanelTest, ThePassiveInformationAlwaysShowsTheHpCostAsAPercentage) {
    // Invoke runs the button's listeners as a press would. The row shows "Passive" for this skill,
    // while the detail view still gives its cost.
    panel->skillSlots[2].button->Invoke();
    EXPECT_EQ(panel->curSelectBehaviour, passive.get());
    EXPECT_EQ(panel->behaviourInfo.costText->text, "HP 15%");
    EXPECT_EQ(panel->behaviourInfo.typeText->text, "PASSIVE");
    EXPECT_TRUE(panel->passiveIsNotTargetingObj->activeSelf());
    EXPECT_FALSE(panel->characterInfoRoot->activeSelf());
    // Cancelling has to undo both effects of the press: the selection is dropped and the character
    // card, hidden meanwhile, comes back.
    panel->OnBehaviourCancel();
    EXPECT_EQ(panel->curSelectBehaviour, nullptr);
    EXPECT_TRUE(panel->characterInfoRoot->activeSelf());
}

TEST_F(CommandPanelTest, TheCharacterInformationReadsItsFormats) {
    const auto& info = panel->characterInfo;
    // 123 of 1000 experience is 0.123, written as a percentage with two decimals and used
    // unchanged as the fill of the bar.
    EXPECT_EQ(info.expText->text, "EXP 12.30%");
    EXPECT_FLOAT_EQ(info.expBar->fillAmount, 0.123f);
    EXPECT_EQ(info.placeText->text, "PLACE 2");
    EXPECT_EQ(info.levelText->text, "Lv 1/50");
    EXPECT_EQ(info.hpText->text, "HP  <color=#FFFFFF>100</color>/<color=#FFFFFF>100</color>");
    // Health is shown as a whole number rounded up, so 40.2 reads 41, and the current value turns
    // red while the maximum stays white. Speed keeps its decimals.
    ally->SetBasePointOf(StatType::hp, 40.2f);
    ally->SetBasePointOf(StatType::speed, 1.25f);
    panel->RefreshCharacterInfo();
    EXPECT_EQ(info.hpText->text, "HP  <color=#E04545>41</color>/<color=#FFFFFF>100</color>");
    EXPECT_EQ(info.statTexts[2]->text, "SPE  <color=#FFFFFF>1.25</color>");
}

// Every line of the information card stays inside the card, and the card on
// the 1920 x 1080 canvas: no level text cut at the left edge, no stats below the bottom.
TEST_F(CommandPanelTest, TheCharacterInformationKeepsEveryLineInsideItsCardAndTheScreen) {
    const RectLayout* card = panel->characterInfoRoot->GetComponent<RectLayout>();
    // Offsets are measured from the middle of the canvas, so half of 1920 and half of 1080 give
    // the left and bottom limits.
    EXPECT_GE(card->offsetMin.x, -960.0f);
    EXPECT_GE(card->offsetMin.y, -540.0f);
    // The lines are placed relative to the middle of the card, so each may reach half the card's
    // size in either direction.
    const Vector2 half = (card->offsetMax - card->offsetMin) * 0.5f;
    for (const auto& child : panel->characterInfoRoot->children()) {
        const RectLayout* line = child->GetComponent<RectLayout>();
        SCOPED_TRACE(child->name);
        EXPECT_GE(line->offsetMin.x, -half.x);
        EXPECT_LE(line->offsetMax.x, half.x);
        EXPECT_GE(line->offsetMin.y, -half.y);
        EXPECT_LE(line->offsetMax.y, half.y);
    }
    for (const auto& slot : panel->skillSlots)
        EXPECT_NE(slot.emptyMark->GetComponent<Image>()->sprite, "EmptySlot")
            << "an empty slot shows no name";
}

TEST_F(CommandPanelTest, AnUnusableChoiceKeepsItsReasonAndTheTargetOnlyBlinks) {
    ally->SetBasePointOf(StatType::hp, 10.0f);  // 15 % of 100 is more than is left
    panel->skillSlots[1].button->Invoke();
    ASSERT_TRUE(panel->notEnoughCostText->gameObject()->activeSelf());
    EXPECT_EQ(panel->notEnoughCostText->text, "체력이 부족해서 사용할 수 없습니다.");
    // The skill is selected although it cannot be paid for, and its targets are still listed. That
    // lets the next call try a valid target and fail on the cost alone.
    ASSERT_EQ(panel->curTargetableCharacters, std::vector<BaseCharacter*>{foe});
    panel->OnTargetSelect(foe);
    Animation* blink = panel->notEnoughCostText->gameObject()->GetComponent<Animation>();
    EXPECT_EQ(blink->currentClip(), "Twinkling");
    EXPECT_TRUE(panel->notEnoughCostText->gameObject()->activeSelf());
    EXPECT_TRUE(panel->behaviourInfoRoot->activeSelf());
    // No target taken and health still at 10 show that the refused choice neither went ahead nor
    // charged anything.
    EXPECT_EQ(panel->curTargetedCharacter, nullptr);
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::hp), 10.0f);
}

TEST_F(CommandPanelTest, EndingTheTurnSpendsTheGaugeAndClosesThePanel) {
    // The gauge starts full at 1 and must end at exactly behaviourOverPoint, 0.25, rather than at
    // 0 or at the difference, 0.75.
    ally->SetBasePointOf(StatType::bp, 1.0f);
    ally->behaviourOverPoint = 0.25f;
    panel->ButtonEndTurn();
    EXPECT_FALSE(panel->rootView->activeSelf());
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::bp), 0.25f);
}

}  // namespace
}  // namespace ravenmark
