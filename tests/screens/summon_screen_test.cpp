/*
 * Drives the summon screen through its button handlers and checks what a purchase leaves in the
 * roster, the stored data and the pop-ups. RosterScreenFixture supplies the screen and helpers
 * such as Give, Start and TakeMessage. Each test calls Start before it touches the screen, and
 * money has to be given before that. TakeMessage then tells a refusal from a purchase that went
 * through.
 */
#include <gtest/gtest.h>

#include "tests/screens/RosterScreenFixture.h"

namespace ravenmark {
namespace {

struct SummonScreenTest : RosterScreenFixture {};

TEST_F(SummonScreenTest, ARareLotWithCoinsAddsTheCharacterEverywhereAndShowsIt) {
    Give(MoneyType::Coin, 10000);
    Start();
    summon->ActiveAction();
    EXPECT_EQ(summon->storedCountText->text, "(보유 캐릭터 개수 : 3/300)");
    // The 10000 coins cover exactly one lot: the roster goes from 3 to 4 and the balance is 0
    // after Reload.
    summon->ButtonBuyRareCharacterLotByStone(1);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(roster().characters.size(), 4u);
    EXPECT_EQ(CharacterCombineList::Shared().characterCombineDatas.size(), 4u);
    EXPECT_EQ(summon->storedCountText->text, "(보유 캐릭터 개수 : 4/300)");
    EXPECT_EQ(moneyRefreshes, 1);
    LotResultPopup& result = *LotResultPopup::Inst();
    ASSERT_TRUE(result.IsActive());
    EXPECT_TRUE(result.icons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(result.icons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(result.effectObjs[2]->activeSelf());
    Reload();
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::Coin), 0);
    EXPECT_EQ(roster().characters.size(), 4u);
}

TEST_F(SummonScreenTest, RefusalsShowTheirMessageAndACountBelowOneDoesNothing) {
    Start();
    // Taken after Start, so only the two purchase calls below could make the stored data differ.
    const auto before = Stored();
    summon->ButtonBuyLegendCharacterLotByStone(1);
    EXPECT_EQ(TakeMessage(), "재료가 부족하여 구매할 수 없습니다.");
    summon->ButtonBuyLegendCharacterLotByStone(0);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_FALSE(LotResultPopup::Inst()->IsActive());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(moneyRefreshes, 0);
}

TEST_F(SummonScreenTest, TheRatesPopUpListsEachPagesLotWithItsGradesAndCharacters) {
    Start();
    summon->ButtonRates();
    LotRatesPopup& rates = *LotRatesPopup::Inst();
    ASSERT_EQ(rates.lots.size(), 3u);
    EXPECT_NE(rates.gradeText->text.find("50.000%"), std::string::npos);  // normal: B
    rates.ButtonLot(3);
    EXPECT_NE(rates.gradeText->text.find("100%"), std::string::npos);  // the guaranteed first
    // The rows are joined first, so the search does not depend on which one holds character 5.
    std::string entries;
    for (Text* text : rates.entryTexts)
        entries += text->text;
    EXPECT_NE(entries.find("character 5 (SSS)  5.000%"), std::string::npos);  // 10 % over two SSS
}

}  // namespace
}  // namespace ravenmark
