/*
 * Checks how the relic screen shows, sorts, places and sells relics. Grants fill the inventory,
 * ActiveAction brings the view up to date, and the button methods then act on the selected relic.
 * Buttons count decks, slots and list entries from 1, while the vectors behind them count from 0.
 */
#include <gtest/gtest.h>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/GrantNotice.h"
#include "player/RelicLot.h"
#include "screens/relics/RelicInfoView.h"
#include "tests/screens/GameSceneFixture.h"

namespace ravenmark {
namespace {

struct RelicScreenTest : GameSceneFixture {
    RelicInfoView* view() { return RelicInfoView::Inst(); }
    // Searches by idx because a relic's position in the list changes with its copies and its
    // placement. The return leaves the loop right after the click, before a re-sorted list could
    // be walked further. FAIL ends only this helper, so the calling test carries on.
    void Select(int idx) {
        for (size_t i = 0; i < view()->relicCombineDatas.size(); ++i)
            if (view()->relicCombineDatas[i].userData->idx == idx) return view()->ButtonClick(int(i) + 1);
        FAIL() << "not listed: " << idx;
    }
};

TEST_F(RelicScreenTest, ARelicWithThreeCopiesShowsItsBonusDoubled) {
    view()->ActiveAction();
    EXPECT_EQ(view()->nameText->text, "보유한 유물이 없습니다.");
    GrantRelic(1, 3);  // maxHp +5 %
    view()->ActiveAction();
    Select(1);
    EXPECT_EQ(view()->nameText->text, "생명의 돌 <color=#FF8800>+3</color>");
    // The base bonus of 5 % doubled gives 10 %. The relic has a single bonus, so the second line
    // must be blank.
    EXPECT_EQ(view()->statTexts[0]->text, "+10%");
    EXPECT_EQ(view()->statNameTexts[0]->text, "최대 HP");
    EXPECT_EQ(view()->statTexts[1]->text, "");
}

TEST_F(RelicScreenTest, PlacingIntoAnotherSlotOfTheDeckMovesTheRelicAndItSortsFirst) {
    GrantRelic(2, 5);
    GrantRelic(1, 1);
    view()->ActiveAction();
    EXPECT_EQ(view()->relicCombineDatas.front().userData->idx, 2) << "more copies first";
    Select(1);
    view()->ButtonRelicDeckSelect(2);
    view()->ButtonPlacedRelicSelect(1);
    // The same relic goes to slot 1 and then to slot 3 of deck 2. It may stand in one slot of a
    // deck at a time, so placedRelicDecks[1] must hold it at index 2 only, with -1 for the emptied
    // slots.
    view()->ButtonPlacedRelicSelect(3);
    EXPECT_EQ(inventory().placedRelicDecks[1], (std::vector<int32_t>{-1, -1, 1}));
    EXPECT_EQ(view()->relicCombineDatas.front().userData->idx, 1)
        << "a placed relic before one with more copies";
    view()->ButtonUnplace();
    EXPECT_EQ(inventory().placedRelicDecks[1], (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_TRUE(view()->slots[2]->emptyMark->activeSelf());
}

TEST_F(RelicScreenTest, WithEveryRelicFullTheLotsAreRefusedAndTheCountReadsZero) {
    // Relic 1 is two copies beyond the 11 given to the others; the surplus must neither push the
    // remaining count below zero nor open the lots again.
    for (const RelicData& relic : ItemDatabaseResoucesLoad::Inst().relics)
        GrantRelic(relic.idx, relic.idx == 1 ? 13 : 11);  // stage drops took relic 1 past the limit
    info().AddMoneyPoint(MoneyType::Coin, 10000000);
    info().AddMoneyPoint(MoneyType::RelicsStone, 1000);
    view()->ActiveAction();
    EXPECT_EQ(view()->remainingText->text, "미획득 유물 개수 : 0");
    const auto before = Stored();
    view()->ButtonBuyRelicLotByStone(1);
    EXPECT_EQ(TakeMessage(), "더이상 획득할 수 있는 유물이 없습니다.");
    EXPECT_EQ(Stored(), before);
}

TEST_F(RelicScreenTest, ABoughtRelicJoinsTheListAndTheRemainingCountFalls) {
    info().AddScrollCount(LootScrollType::RelicsScroll, 1);
    view()->ActiveAction();
    // Taken before the purchase, as the text must then read one less: 40 remaining would become
    // 39.
    const int remaining = GetRemainingRelicCount();
    view()->ButtonBuyRelicLotByScroll(1);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(view()->relicCombineDatas.size(), 1u);
    // The first relic held shows in the details, not the line that says none is held.
    ASSERT_TRUE(view()->HasSelection());
    EXPECT_EQ(view()->curSelectCombineData.userData, view()->relicCombineDatas.front().userData);
    EXPECT_NE(view()->nameText->text, "보유한 유물이 없습니다.");
    EXPECT_EQ(view()->remainingText->text, "미획득 유물 개수 : " + std::to_string(remaining - 1));
    EXPECT_EQ(info().GetScrollPoint(LootScrollType::RelicsScroll), 0);
}

}  // namespace
}  // namespace ravenmark
