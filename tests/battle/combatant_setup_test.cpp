/*
 * Checks how allies and enemies are set up on a real battle screen run by the headless engine. The
 * fixture builds the whole game scene for each test and points the battle at a stage of level 10
 * and upgrade 2. The tests then create combatants through the character table, initialise them,
 * and read back their stats, scale, HUD and targeting button.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleModeView.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserCharacterDatabase.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/HUDView.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark {
namespace {

// Combatants made from the shipped tables, on the game's own battle screen.
struct CombatantSetupTest : ::testing::Test {
    // Declared first and so destroyed last, after TearDown has already reset the databases.
    HeadlessEngine engine;
    BattleModeView* battle = nullptr;
    BattleFieldDisplay* display = nullptr;
    StageData stage;

    // Resetting first keeps one test's data out of the next. The battle view is fetched only after
    // the scene is built and the engine has run.
    void SetUp() override {
        DataBaseRoot::Reset();
        InstallGameWiring();
        BuildGameScene(engine);
        engine.Run(5);
        battle = BattleModeView::Inst();
        display = dynamic_cast<BattleFieldDisplay*>(battle->display);
        stage.level = 10;
        stage.upgrade = 2;
        // The battle holds a pointer to the fixture's own stage, so a test that edits stage
        // changes what the battle reads.
        battle->curStageData = &stage;
    }
    void TearDown() override { DataBaseRoot::Reset(); }

    // Creates and initialises an enemy with the same index, 4, in both calls. The battle is
    // assigned before initialising, because the stage level and the HUD are expected to be in
    // place right afterwards.
    BaseCharacter* Enemy(EnemyCharacterData& entry, int slot = 0) {
        BaseCharacter* c =
            dynamic_cast<BaseCharacter*>(CharacterDatabaseStaticJson::Inst().CreateCharacterObject(4));
        c->curBattleMode = battle;
        c->InitEnemyCharacter(slot, &entry, 4);
        return c;
    }
    HUDView* HUD(const BaseCharacter* c) const { return display->HUDViewOf(*c); }
};

TEST_F(CombatantSetupTest, ANewAllyStartsFullWithItsRecordShieldAndAHalfGauge) {
    UserCharacterData& record = UserCharacterDatabase::Inst().characters.front();
    BaseCharacter* ally =
        dynamic_cast<BaseCharacter*>(CharacterDatabaseStaticJson::Inst().CreateCharacterObject(record.idx));
    ASSERT_NE(ally, nullptr);
    ally->curBattleMode = battle;
    ally->InitAllyCharacter(0, &record);
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::hp), ally->GetStatPoint(StatType::maxHp));
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::mp), ally->GetStatPoint(StatType::maxMp));
    // Current shield is compared with the record's saved value, not with a maximum as HP and MP
    // are.
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::shield), ally->gameCharacterData->shield);
    EXPECT_FLOAT_EQ(ally->BasePointOf(StatType::bp), ally->MAX_BEHAVIOUR_AMOUNT * 0.5f);
    // A positive x scale means the ally is not mirrored; enemies get a negative one.
    EXPECT_GT(ally->transform().localScale.x, 0.0f);
    EXPECT_EQ(HUD(ally)->levelText->text, "Lv." + std::to_string(record.level));
    EXPECT_FALSE(ally->skills.empty());
    EXPECT_EQ(ally->skills[0].skillData->owner, ally);
}

TEST_F(CombatantSetupTest, ACustomStatEnemyIgnoresTheStageAndABossIsDrawnLargerAndMirrored) {
    EnemyCharacterData custom;
    custom.useCustomStats = true;
    custom.enemyPowerType = EnemyPowerType::Boss;
    // Maximum HP gets a value of its own, so a mix-up with the other stats, all 7, would show.
    for (StatType type : AllStatTypes())
        custom.stats.emplace_back(type, type == StatType::maxHp ? 5000.0f : 7.0f);
    BaseCharacter* boss = Enemy(custom);
    EXPECT_FLOAT_EQ(boss->GetStatPoint(StatType::maxHp), 5000.0f) << "no level, upgrade or power bonus";
    EXPECT_FLOAT_EQ(boss->BasePointOf(StatType::hp), 5000.0f);
    EXPECT_FLOAT_EQ(boss->GetStatPoint(StatType::attack), 7.0f);
    // Taking the absolute value first makes the result mirrored whatever the sign of
    // instanceScale.x: a scale of 1 gives -1.2 across and 1.2 up.
    EXPECT_FLOAT_EQ(boss->transform().localScale.x, -std::fabs(boss->instanceScale.x) * 1.2f);
    EXPECT_FLOAT_EQ(boss->transform().localScale.y, boss->instanceScale.y * 1.2f);
    // Custom stats do not affect the level shown, which is still the stage's.
    EXPECT_EQ(HUD(boss)->levelText->text, "Lv.10");
}

TEST_F(CombatantSetupTest, DisplaysAreNeverSharedAndAClearedCombatantFreesItsOwn) {
    EnemyCharacterData a, b;
    BaseCharacter* first = Enemy(a, 0);
    HUDView* firstHud = HUD(first);
    BaseCharacter* second = Enemy(b, 1);
    EXPECT_NE(HUD(second), firstHud);
    first->ClearCharacter();
    EXPECT_EQ(firstHud->curOwner, nullptr);
    // HUDViewOf finds the display a combatant already has, while GetHUDView hands out a free one;
    // that is why second, which has its own, receives the one first gave up.
    EXPECT_EQ(display->GetHUDView(second), firstHud) << "the first free display is handed out again";
}

TEST_F(CombatantSetupTest, TheDisplayLendsATargetingButtonOverThePlacedBodyAndTakesItBackWhenCleared) {
    auto* panel = dynamic_cast<TurnOnBehaviourView*>(battle->turnOnBehaviourView);
    ASSERT_NE(panel, nullptr);
    // Starts with every icon of the pool hidden, so the later checks see only what this test lends
    // out.
    panel->HideAllTargetingIcons();
    EnemyCharacterData entry;
    BaseCharacter* c = Enemy(entry);
    Button* button = display->TargetingButtonOf(*c);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform().position(), c->targetingPosition);
    EXPECT_FLOAT_EQ(c->spriteRenderer->color.a, 0.0f) << "unseen until its entrance";

    c->ShowTargetingButton(false);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(c->spriteRenderer->enabled) << "a living body stays drawn";
    // The flag is set directly, so only the drawing rule of ShowTargetingButton is exercised, not
    // a death in battle.
    c->isDie = true;
    c->ShowTargetingButton(true);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(c->spriteRenderer->enabled);
    EXPECT_FLOAT_EQ(c->spriteRenderer->color.a, 0.5f) << "a fallen body shows faintly for a revival";
    c->ShowTargetingButton(false);
    // A fallen body is drawn only while it can be targeted.
    EXPECT_FALSE(c->spriteRenderer->enabled);

    // The body is hidden and half transparent at this point, so the checks below prove that
    // clearing restores both settings.
    c->ClearCharacter();
    EXPECT_EQ(display->TargetingButtonOf(*c), nullptr);
    EXPECT_FALSE(button->gameObject()->GetComponent<Image>()->enabled) << "free for the next combatant";
    EXPECT_TRUE(c->spriteRenderer->enabled);
    EXPECT_FLOAT_EQ(c->spriteRenderer->color.a, 1.0f);

    // Without a display no button is taken from the panel's pool.
    battle->display = &BattleDisplay::None();
    EnemyCharacterData other;
    Enemy(other, 1);
    // The whole pool is searched, since any button could have been lent; the first combatant's was
    // freed above.
    for (Button* b : panel->targetingIcons)
        EXPECT_FALSE(b->gameObject()->GetComponent<Image>()->enabled);
    battle->display = display;
}

TEST_F(CombatantSetupTest, TheMaximumShieldRoundsUp) {
    EnemyCharacterData entry;
    BaseCharacter* c = Enemy(entry);
    // The maximum shield is a percentage of maximum HP: 10% of 1001 is 100.1, which becomes 101.
    // Rounding to nearest or cutting off would both give 100, so these numbers tell the rules
    // apart.
    c->stats[StatType::maxHp] = BaseStat(StatType::maxHp, 1001);
    c->stats[StatType::maxShield] = BaseStat(StatType::maxShield, 10);
    EXPECT_EQ(c->GetMaxShieldPoint(), 101);
}

}  // namespace
}  // namespace ravenmark
