/*
 * Runs the colour and sprite components in a headless engine. The colour tests pass JSON to
 * ApplyColors, whose result counts the entries it rejected, then read the outcome through the
 * fields, the getters and the log. The sprite test fills one atlas by hand and checks which atlas
 * a name resolves to. Each test builds its own engine, so neither log lines nor changed colours
 * carry over.
 */
#include <gtest/gtest.h>

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

TEST(ColorSystemTest, TheShippedPaletteLoadsWholeAndAnswersEveryTable) {
    HeadlessEngine engine;
    ColorSystem* colors = engine.scene().CreateObject("System")->AddComponent<ColorSystem>();
    ASSERT_TRUE(engine.resources().Exists(ColorSystem::kColorsResource));
    EXPECT_EQ(colors->ApplyColors(engine.resources().LoadText(ColorSystem::kColorsResource)), 0);
    // Checked before the lookups, because asking for grade 9 further down writes to the log.
    EXPECT_TRUE(engine.log().lines().empty());

    Color coin;
    ParseHexColor("#FFD54A", coin);
    EXPECT_EQ(colors->GetMoneyColor(MoneyType::Coin), coin);
    EXPECT_EQ(colors->gradeColors.size(), 5u);
    EXPECT_EQ(colors->elementColors.size(), 7u);
    EXPECT_EQ(colors->battlePositionColors.size(), 6u);
    EXPECT_EQ(colors->scrollColors.size(), 7u);
    EXPECT_NE(colors->GetEnemyPowerTypeColor(EnemyPowerType::Boss), Color::Black());
    EXPECT_EQ(colors->GetEffectTypeColor(0), colors->effectBuffColor);
    EXPECT_EQ(colors->GetEffectTypeColor(1), colors->effectDebuffColor);
    EXPECT_EQ(colors->GetEffectTypeColor(7), Color::White());
    // The cast makes a grade beyond the five loaded colours. The getter answers white and logs it
    // instead of reading past the table.
    EXPECT_EQ(colors->GetGradeColor(static_cast<GradeType>(9)), Color::White());
    EXPECT_TRUE(engine.log().Contains("no colour for grade 9"));
}

TEST(ColorSystemTest, ABrokenEntryIsNamedAndKeepsItsColourWhileTheRestApplies) {
    HeadlessEngine engine;
    ColorSystem* colors = engine.scene().CreateObject("System")->AddComponent<ColorSystem>();
    const Color before = colors->textNegativeColor;
    const TextResource file{"GameData/Colors", "Colors.json",
                            R"({"textPositiveColor": "#00FF00", "textNegativeColor": "red",
                                "gradeColors": ["#000000"], "moneyColors": {"Gold": "#FFFFFF"}})"};
    // The three rejects are "red", which is not a hex colour, a gradeColors list of 1 where 5 are
    // held, and the unknown money kind Gold.
    EXPECT_EQ(colors->ApplyColors(file), 3);
    EXPECT_EQ(colors->textPositiveColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(colors->textNegativeColor, before);
    EXPECT_EQ(colors->gradeColors.size(), 5u);
    EXPECT_TRUE(engine.log().Contains("Colors.json: colour field textNegativeColor"));
    EXPECT_TRUE(engine.log().Contains("Colors.json: colour field gradeColors has 1 entries"));
    EXPECT_TRUE(engine.log().Contains("moneyColors.Gold is no known kind"));
}

TEST(SpriteSystemTest, InterfaceIconsFallBackToThePointAtlas) {
    HeadlessEngine engine;
    SpriteSystem* sprites = engine.scene().CreateObject("System")->AddComponent<SpriteSystem>();
    sprites->pointIconsAtlas.Add("Star");
    sprites->pointIconsAtlas.Add("17");
    EXPECT_EQ(sprites->GetUIIcons("Coin"), "UIIcons/Coin");
    EXPECT_EQ(sprites->GetUIIcons("Star"), "PointIcons/Star");
    EXPECT_EQ(sprites->GetUIIcons("Nothing"), "");
    // The number becomes the sprite name, so 17 finds the entry "17", while 18 has no entry and
    // gives an empty string.
    EXPECT_EQ(sprites->GetCharacterIcons(17), "PointIcons/17");
    EXPECT_EQ(sprites->GetCharacterIcons(18), "");
}

}  // namespace
}  // namespace ravenmark
