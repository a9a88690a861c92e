/*
 * Checks that a combatant's HUD agrees with the values the battle rules keep: the bars after a
 * hit, mana spent and a gauge gain, and a status icon from its first turn to its removal. Each
 * test adds combatants to a BattleFixture of its own and drives them by direct calls, then reads
 * the HUD through the display. The last test destroys that display to show that the rules do not
 * lean on it.
 */
#include <gtest/gtest.h>

#include "battle/BattleModeView.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/EffectIcon.h"
#include "screens/battle/HUDView.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark {
namespace {

using testing::BattleFixture;

// Counts by active state, not by number of children, so an icon object that stays under the root
// switched off is not taken for a shown one.
int ShownIcons(const HUDView& hud) {
    int shown = 0;
    for (const auto& icon : hud.effectIconsRootTrans->children())
        shown += icon->activeSelf() ? 1 : 0;
    return shown;
}

TEST(BattleHUDTest, TheBarsFollowAHitTheManaSpentAndTheGauge) {
    BattleFixture f;
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* c = f.Add(true, 0);
    HUDView* hud = f.display->HUDViewOf(*c);
    ASSERT_NE(hud, nullptr);

    // Fill amounts are shares of a maximum: a hit of 40 leaves 60 of 100 HP, so 0.6, while the
    // gauge gain of 0.25 shows as it is.
    c->OnDamaged(BattleFixture::Hit(attacker, c, -40));
    c->AddMP(-20);
    c->AddBP(0.25f);

    EXPECT_FLOAT_EQ(hud->hpBarImage->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(hud->shieldBarImage->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(hud->mpBarImage->fillAmount, 0.6f);
    EXPECT_FLOAT_EQ(hud->spdBarImage->fillAmount, 0.25f);
    EXPECT_EQ(f.display->HUDViewOf(*attacker)->curOwner, attacker) << "each combatant holds its own";
}

TEST(BattleHUDTest, AStatusIconCountsDownTurnsYellowOnItsLastTurnAndGoesWithItsEffect) {
    BattleFixture f;
    BaseCharacter* owner = f.Add(true, 1);
    BaseCharacter* c = f.Add(true, 0);
    HUDView* hud = f.display->HUDViewOf(*c);
    auto buff = std::make_shared<BaseEffectData>();
    BattleFixture::SkipRolls(*buff);
    buff->effectRemoveType = EffectRemoveType::TurnOnly;
    buff->maintainTurn = 2;
    BattleFixture::Offer(buff, c, owner);

    ASSERT_NE(buff->targetEffectIconObj, nullptr);
    EffectIcon icon = EffectIcon::Of(buff->targetEffectIconObj);
    EXPECT_EQ(icon.turnText->text, "2");
    EXPECT_EQ(icon.turnText->color, Color::White());
    EXPECT_EQ(ShownIcons(*hud), 1);

    BattleFixture::TurnEnd(c);
    EXPECT_EQ(icon.turnText->text, "1");
    EXPECT_NE(icon.turnText->color, Color::White()) << "the last turn is marked";

    BattleFixture::TurnEnd(c);
    f.engine.Run(1);
    EXPECT_TRUE(c->effects.empty());
    EXPECT_EQ(buff->targetEffectIconObj, nullptr);
    EXPECT_EQ(ShownIcons(*hud), 0);
}

// The rules run the same without a display: an effect takes hold with no icon, and the
// combatant's values change as they would on the field.
TEST(BattleHUDTest, WithoutADisplayEffectsHoldWithoutIconsAndHitsStillLand) {
    BattleFixture f;
    f.engine.scene().Destroy(f.display->gameObject());
    // The pointer is cleared along with its object, and one engine step passes before the battle
    // is expected to have fallen back on the empty display.
    f.display = nullptr;
    f.engine.Run(1);
    ASSERT_EQ(f.battle->display, &BattleDisplay::None());
    BaseCharacter* attacker = f.Add(false, 0);
    BaseCharacter* c = f.Add(true, 0);
    auto buff = f.Put<BaseEffectData>(c, attacker);

    c->OnDamaged(BattleFixture::Hit(attacker, c, -40));

    EXPECT_EQ(c->effects.size(), 1u);
    EXPECT_EQ(buff->targetEffectIconObj, nullptr);
    EXPECT_FLOAT_EQ(c->BasePointOf(StatType::hp), 60.0f);
}

}  // namespace
}  // namespace ravenmark
