/*
 * Drives the collection book inside the built game scene: a category is opened, the cell of a
 * definition is looked up, its reward button is pressed, and the result is read from the pop-ups,
 * the money, the home bar and the stored player info. The helpers of the fixture carry most tests,
 * and since a cell is found anew by its definition each time, no test depends on where the
 * ordering puts it. Other tests cover the listing order, the element filter, the name pop-up and
 * the repair of missing obtained marks.
 */
#include <gtest/gtest.h>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/CollectionMissions.h"
#include "player/GrantNotice.h"
#include "player/storage/DatabaseCodec.h"
#include "screens/book/BookInfoContentItemChild.h"
#include "screens/book/BookView.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/home/HomeBottomToggleButton.h"
#include "screens/home/HomeView.h"
#include "screens/loot/LootNamePopup.h"
#include "screens/relics/RelicInfoView.h"
#include "tests/screens/GameSceneFixture.h"
#include "ui/ToggleButtonSystem.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"

namespace ravenmark {
namespace {

struct BookScreenTest : GameSceneFixture {
    BookView* book() { return BookView::Inst(); }
    // Activates the book before choosing the category. Tests also call it a second time after a
    // grant, so that the cells they read are filled from the new state.
    void Open(int category) {
        book()->ActiveAction();
        book()->ButtonCategorySelect(category);
    }
    // The cell of the shown category that holds the definition idx.
    BookInfoContentItemChild* CellOf(int idx) {
        // Cells are numbered from 1, so the loop runs up to and including EntryCount.
        for (int k = 1; k <= book()->EntryCount(); ++k) {
            auto* item = book()->grid->Cell(k)->gameObject()->GetComponent<BookInfoContentItemChild>();
            if (item && item->dataIdx == idx) return item;
        }
        // ADD_FAILURE records the miss but does not leave the test, so the caller goes on with
        // null. ButtonText turns that into an empty text; a test that uses the returned cell
        // directly needs the definition to be listed in the open category.
        ADD_FAILURE() << "not listed: " << idx;
        return nullptr;
    }
    std::string ButtonText(int idx) {
        BookInfoContentItemChild* item = CellOf(idx);
        return item ? item->rewardButton.label->text : "";
    }
    // The reward pop-up's text, or empty when it is closed; reading it closes it.
    std::string TakeReward() {
        // An empty result covers both a missing pop-up and a closed one, which lets a test state
        // "nothing was paid" as a comparison with an empty text. Closing after reading keeps one
        // reward from being read again at the next check.
        SimpleMoneyRewardPopupView* popup = SimpleMoneyRewardPopupView::Inst();
        if (!popup || !popup->IsActive()) return {};
        std::string text = popup->displayText->text;
        popup->Close();
        return text;
    }
};

TEST_F(BookScreenTest, TheFirstRunCharactersPayOnceAndTheOthersAreNotObtained) {
    Open(1);
    // These three are the characters of the first run; the count below shows that the rest of the
    // category is still not obtained.
    for (int idx : {4, 16, 2})
        EXPECT_EQ(ButtonText(idx), "보상받기") << idx;
    int notObtained = 0;
    // The comparison binds tighter than +=, so each cell adds 1 when its label matches and 0 when
    // it does not.
    for (int k = 1; k <= book()->EntryCount(); ++k)
        notObtained += book()
                           ->grid->Cell(k)
                           ->gameObject()
                           ->GetComponent<BookInfoContentItemChild>()
                           ->rewardButton.label->text == "미획득";
    EXPECT_EQ(notObtained, book()->EntryCount() - 3);

    CellOf(16)->ButtonRewarding();
    EXPECT_EQ(TakeReward(), "x25");
    // The amount is checked in the player info and again in the home bar's text, because the bar
    // shows the new sum only if the payment also refreshed it.
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 25);
    EXPECT_EQ(HomeView::Inst()->characterStoneText->text, "25");
    EXPECT_EQ(ButtonText(16), "보상완료");

    // A second press, and a press on a character never obtained: a message, nothing paid or stored.
    const auto stored = Stored();
    // Taken after the first payment, the stored copy must come through both refused presses
    // unchanged, which shows that a refusal does not alter what is saved.
    CellOf(16)->ButtonRewarding();
    EXPECT_EQ(TakeMessage(), "이미 보상을 받았습니다.");
    // The first entry of the ordered list serves as the character never obtained; the assertion
    // after it stops the test if that entry should ever be one the player holds.
    const int never = book()->EntryOf(1)->idx;
    ASSERT_EQ(ButtonText(never), "미획득");
    CellOf(never)->ButtonRewarding();
    EXPECT_EQ(TakeMessage(), "아직 획득하지 않아 보상을 받을 수 없습니다.");
    EXPECT_EQ(TakeReward(), "");
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::LegendCharacterStone), 25);
    EXPECT_EQ(ButtonText(never), "미획득");
    EXPECT_TRUE(CellOf(never)->cell->blind->activeSelf());
    EXPECT_FALSE(CellOf(16)->cell->blind->activeSelf());
}

TEST_F(BookScreenTest, TheRewardButtonsReadInThePlayersLanguage) {
    // The language is set before the book opens, so the cells are filled in it from the start. The
    // label after the payment is checked too, since it is written at another moment.
    info().language = SystemLanguage::English;
    Open(1);
    EXPECT_EQ(ButtonText(16), "Collect");
    EXPECT_EQ(ButtonText(book()->EntryOf(1)->idx), "Not obtained");
    CellOf(16)->ButtonRewarding();
    EXPECT_EQ(ButtonText(16), "Collected");
}

TEST_F(BookScreenTest, EveryDefinitionOfEachCategoryIsListedInTheTablesOrder) {
    const ItemDatabaseResoucesLoad& items = ItemDatabaseResoucesLoad::Inst();
    // The sizes stand in category order, 1 characters, 2 equipment, 3 items, 4 relics, so category
    // 3 reads counts[2].
    const size_t counts[] = {CharacterDatabaseStaticJson::Inst().characters.size(), items.equipments.size(),
                             items.items.size(), items.relics.size()};
    for (int category = 1; category <= 4; ++category) {
        Open(category);
        EXPECT_EQ(book()->EntryCount(), static_cast<int>(counts[category - 1])) << category;
        EXPECT_EQ(book()->grid->count(), book()->EntryCount());
    }
    // Characters: grade high to low first.
    Open(1);
    // Compares each entry with the one before it. A result of 0 is allowed because two characters
    // may rank equal; above 0 would mean the pair stands the wrong way round.
    for (size_t i = 1; i < book()->characterList.size(); ++i)
        EXPECT_LE(CharacterDatabaseStaticJson::SortCharacterList(*book()->characterList[i - 1],
                                                                 *book()->characterList[i]),
                  0);
    EXPECT_EQ(book()->characterList.front()->gradeType, GradeType::SSS);
}

TEST_F(BookScreenTest, TheElementFilterBelongsToTheCharactersAlone) {
    Open(1);
    // Filter buttons count from 1 while filterButtons counts from 0, so button 3, the water
    // filter, is filterButtons[2] below.
    book()->ButtonSortSelect(3);
    // An empty list would let the loop below pass without checking a single character.
    ASSERT_FALSE(book()->characterList.empty());
    for (const GameData* character : book()->characterList)
        EXPECT_EQ(character->elementType, ElementType::WATER) << character->idx;
    EXPECT_EQ(book()->EntryCount(), static_cast<int>(book()->characterList.size()));
    EXPECT_TRUE(book()->filterButtons[2].button->gameObject()->activeSelf());

    // Both the scroll position and the filter are moved off their defaults first, so the checks
    // after the category change can tell a reset from a value that was never touched.
    book()->grid->scroll->scrollOffset.y = 300;
    book()->ButtonCategorySelect(2);
    EXPECT_EQ(book()->curSelectSortNum, 1);
    EXPECT_EQ(book()->grid->scroll->scrollOffset.y, 0) << "another list starts at its top";
    EXPECT_FALSE(book()->filterButtons[2].button->gameObject()->activeSelf());
    EXPECT_TRUE(book()->filterButtons[0].button->gameObject()->activeSelf());
    // Coming back to the characters finds all of them listed again: the water filter was dropped
    // on leaving, not kept for the return.
    book()->ButtonCategorySelect(1);
    EXPECT_EQ(book()->EntryCount(), static_cast<int>(CharacterDatabaseStaticJson::Inst().characters.size()));
}

// Each category pays its own currency and refreshes that counter of the home bar.
TEST_F(BookScreenTest, EachCategoryPaysItsRewardOnceObtained) {
    const ItemDatabaseResoucesLoad& items = ItemDatabaseResoucesLoad::Inst();
    struct Case {
        int category;
        int idx;
        std::function<void()> obtain;
        MoneyType money;
        int64_t amount;
        // A pointer to member names the home bar's text for this currency, so one loop can check a
        // different counter in each case.
        Text* HomeView::*counter;
    };
    // The first definition of each table is used, so the test does not depend on particular
    // numbers in the data.
    const int equipment = items.equipments.front().idx, item = items.items.front().idx,
              relic = items.relics.front().idx;
    const Case cases[] = {
        {2, equipment, [&] { GrantEquipment(equipment); }, MoneyType::LegendEquipmentStone, 25,
         &HomeView::equipmentStoneText},
        {3, item, [&] { GrantItem(item, 1); }, MoneyType::LegendCharacterStone, 25,
         &HomeView::characterStoneText},
        {4, relic, [&] { GrantRelic(relic, 1); }, MoneyType::TransStone, 1, &HomeView::transStoneText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        Open(c.category);
        EXPECT_EQ(ButtonText(c.idx), "미획득");
        c.obtain();  // as a drop or a lot grants it
        Open(c.category);
        EXPECT_EQ(ButtonText(c.idx), "보상받기");
        // The payment is checked as a difference from this balance, so a case does not depend on
        // what earlier cases or the start of the game left in the same currency.
        const int64_t before = info().GetMoneyPoint(c.money);
        CellOf(c.idx)->ButtonRewarding();
        EXPECT_EQ(TakeReward(), "x" + std::to_string(c.amount));
        EXPECT_EQ(info().GetMoneyPoint(c.money), before + c.amount);
        EXPECT_EQ((HomeView::Inst()->*c.counter)->text, std::to_string(before + c.amount));
        EXPECT_EQ(ButtonText(c.idx), "보상완료");
        // The mark is stored: a reload still knows the reward was paid.
        const auto stored = DatabaseCodec<UserInfoDatabase>::Decode(Stored()[0]);
        // Categories count from 1 and mission types from 0, so equipment, category 2, is looked up
        // as mission type 1.
        EXPECT_TRUE(stored->FindMissionInfo(static_cast<MissionType>(c.category - 1), c.idx).rewarded);
    }
}

// The other screens' entries point at definitions inside the tables' lists: the book orders its
// own copy of the list, so those entries still name their own definitions afterwards.
TEST_F(BookScreenTest, OrderingTheBookLeavesTheOtherScreensEntriesOnTheirDefinitions) {
    const ItemDatabaseResoucesLoad& items = ItemDatabaseResoucesLoad::Inst();
    // Holding the first and the last definition of a table makes a reordering in place easy to
    // notice, as the ends are likely to change position.
    GrantEquipment(items.equipments.front().idx);
    GrantEquipment(items.equipments.back().idx);
    GrantRelic(items.relics.front().idx, 1);
    GrantRelic(items.relics.back().idx, 1);
    // These screens must build their entries before the book is opened. Entries built afterwards
    // would point at the right definitions whatever the book had done to the list.
    EquipmentView::Inst()->ActiveAction();
    RelicInfoView::Inst()->ActiveAction();
    ASSERT_EQ(EquipmentView::Inst()->equipmentCombineDatas.size(), 2u);
    ASSERT_EQ(RelicInfoView::Inst()->relicCombineDatas.size(), 2u);
    for (int category : {2, 3, 4})
        Open(category);
    // Each entry pairs a pointer to a definition with the player's own record. If the table were
    // reordered beneath the pointer, the two numbers would come apart.
    for (const EquipmentCombineData& entry : EquipmentView::Inst()->equipmentCombineDatas)
        EXPECT_EQ(entry.gameData->idx, entry.userData->idx);
    for (const RelicCombineData& entry : RelicInfoView::Inst()->relicCombineDatas)
        EXPECT_EQ(entry.gameData->idx, entry.userData->idx);
}

TEST_F(BookScreenTest, TappingACellNamesItsDefinition) {
    Open(4);
    const RelicData& relic = ItemDatabaseResoucesLoad::Inst().relics.front();
    Open(4);
    CellOf(relic.idx)->cell->button->Click();
    LootNamePopup* popup = LootNamePopup::Inst();
    ASSERT_TRUE(popup && popup->IsActive());
    EXPECT_EQ(popup->displayText->text, relic.displayName);
}

TEST_F(BookScreenTest, ACellsNameClosesWhenAnotherTabOpens) {
    ToggleButtonSystem* tabs = ToggleButtonSystem::Inst();
    // The book is opened through its tab, not through Open, because the tab group is what has to
    // close it when tab 1 is chosen.
    tabs->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 8);
    ASSERT_TRUE(book()->IsActive());
    book()->ButtonCategorySelect(4);
    CellOf(ItemDatabaseResoucesLoad::Inst().relics.front().idx)->cell->button->Click();
    ASSERT_TRUE(LootNamePopup::Inst()->IsActive());
    tabs->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 1);
    EXPECT_FALSE(book()->IsActive());
    EXPECT_FALSE(LootNamePopup::Inst()->IsActive());
}

// Characters held before their marks were stored (a store of an earlier build, or a first run cut
// off before the player info was saved again) still count as obtained.
TEST_F(BookScreenTest, RosterCharactersWithoutTheirMarksCountAsObtained) {
    const int idx = roster().characters.front().idx;
    // The mark is cleared and saved while the character stays in the roster, which leaves the two
    // stores disagreeing just as an interrupted first run would.
    info().FindMissionInfo(MissionType::Character, idx).allow = false;
    info().Save();
    // The return value counts the marks newly set: 1 for the character cleared above, then 0 on
    // the second call because nothing is left to repair. The decoded copy in between shows that
    // the repair was saved and not only made in memory.
    EXPECT_EQ(MarkRosterCharactersObtained(), 1);
    EXPECT_TRUE(DatabaseCodec<UserInfoDatabase>::Decode(Stored()[0])
                    ->FindMissionInfo(MissionType::Character, idx)
                    .allow);
    EXPECT_EQ(MarkRosterCharactersObtained(), 0);
}

}  // namespace
}  // namespace ravenmark
