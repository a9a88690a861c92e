/*
 * Drives the character screen by the calls its buttons make: choosing a list entry, dismantling,
 * locking, placing in a deck, upgrading and transcending. RosterScreenFixture supplies a small
 * roster and the helpers; a test first adds characters and money, then calls Start, and from there
 * works with list entries numbered from 1. Characters are followed by uid because their entry
 * number shifts whenever the list is filtered, sorted or shortened. Refusals are read from the
 * message pop-up, and where it matters the stored data is compared as well.
 */
#include <gtest/gtest.h>

#include "data/localization/LocalizationDataTable.h"
#include "foundation/presentation/ColorSystem.h"
#include "player/DropLootGrants.h"
#include "player/UserInfoDatabase.h"
#include "screens/character/CenterCharacterTranscendenceView.h"
#include "screens/character/CenterCharacterUpgradeView.h"
#include "screens/character/RightCharacterPlacePopup.h"
#include "screens/character/RightCharacterRemovePopup.h"
#include "tests/screens/RosterScreenFixture.h"
#include "ui/popups/EscapePopupView.h"

namespace ravenmark {
namespace {

struct CharacterScreenTest : RosterScreenFixture {
    // Presses the dismantle button and confirms only if the pop-up really opened. A refused
    // request therefore passes silently, and the caller has to check the roster or the selection
    // to know what happened.
    void Dismantle() {
        view->ButtonOpenCharacterRemovePopup();
        if (auto* popup = RightCharacterRemovePopup::Inst(); popup && popup->IsActive())
            popup->ButtonRemove();
    }
};

TEST_F(CharacterScreenTest, PlacedCharactersListFirstAndTheFirstIsSelected) {
    // Its high grade would bring it forward in a list ordered by grade alone, so finding it last
    // shows that placement counts first.
    const std::string loose = Add(5).uid;  // SSS but placed nowhere
    Start();
    ASSERT_EQ(view->characterSortCombineDatas.size(), 4u);
    EXPECT_EQ(view->characterSortCombineDatas.back().userData->uid, loose);
    EXPECT_EQ(Selected(), view->characterSortCombineDatas.front().userData->uid);
    EXPECT_TRUE(Entry(1).selectMark->activeSelf());
    EXPECT_TRUE(Entry(1).placedMark->activeSelf());
    EXPECT_FALSE(Entry(4).placedMark->activeSelf());
}

// The back key puts away the panel on top of the character screen first; only the bare screen
// offers to quit. A panel hidden by its own button leaves nothing behind for the key.
TEST_F(CharacterScreenTest, TheBackKeyClosesAnOpenPanelBeforeOfferingToQuit) {
    // The quit pop-up is put on the canvas by the test itself, so that the last press of the key
    // has something to open.
    auto* quit = canvas->CreateChild("EscapePopupView")->AddComponent<EscapePopupView>();
    Start();
    EscapeSystem& escape = *EscapeSystem::Inst();
    struct Case {
        const char* panel;
        std::function<void()> open;
        // Names the object that shows whether the panel is open, so the loop can check either
        // panel through the same view.
        GameObject* CharacterInfoView::*shown;
    };
    const Case cases[] = {
        {"detailed stats", [this] { view->ButtonCharacterMoreStats(); }, &CharacterInfoView::moreStatsObj},
        // The small tables' figures have no skills to tap: the card is shown as a tap shows it.
        {"skill card", [this] { view->skillInfoObj->SetActive(!view->skillInfoObj->activeSelf()); },
         &CharacterInfoView::skillInfoObj},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        ASSERT_TRUE((view->*c.shown)->activeSelf());
        escape.OnBackKeyReleased();
        EXPECT_FALSE((view->*c.shown)->activeSelf());
        EXPECT_FALSE(quit->IsActive());
        // Both open actions are toggles: the first call shows the panel and the second hides it.
        // The empty action list afterwards proves that hiding it this way also withdrew its entry;
        // a leftover one would swallow the next press of the back key.
        c.open();  // shown again, then put away by its own button
        ASSERT_TRUE((view->*c.shown)->activeSelf());
        c.open();
        EXPECT_FALSE((view->*c.shown)->activeSelf());
        EXPECT_TRUE(escape.escapeActions.empty());
    }
    // No panel is open and no action is waiting, so this press falls through to the offer to quit.
    escape.OnBackKeyReleased();
    EXPECT_TRUE(quit->IsActive());
}

TEST_F(CharacterScreenTest, ACharacterGrantedByAStageDropJoinsTheList) {
    Start();
    CharacterDropLootData drop;
    drop.idx = 3;
    GrantDropLoot(drop);
    // The grant changes the roster; the refresh is what brings the new character into the screen's
    // list. Three characters of the fixture and the dropped one make 4.
    view->RefreshCharacterScrollView();
    EXPECT_EQ(CharacterCombineList::Shared().characterCombineDatas.size(), 4u);
    EXPECT_NE(EntryOf(roster().characters.back().uid), 0);
}

// The only character of its element, dismantled under that element's filter, leaves an empty
// list: the selection moves to the first character of the whole roster, never to entry -1.
TEST_F(CharacterScreenTest, DismantlingTheOnlyCharacterOfAFilterSelectsTheRostersFirst) {
    // The definition is changed before the character is added and the screen started, so the list
    // is built with the new element and the filter finds exactly one match.
    CharacterDatabaseStaticJson::Inst().characters[5].elementType = ElementType::DARK;  // idx 5
    const std::string dark = Add(5).uid;
    Start();
    // Element filters are numbered from 2 on in the order of the enum, hence the offset added to
    // the element's value.
    view->ButtonChangeCharacterListSortType(2 + ToInt(ElementType::DARK));
    ASSERT_EQ(view->characterSortCombineDatas.size(), 1u);
    ClickEntry(1);
    // Stops the test if another character is selected, since the dismantling below would then
    // remove the wrong one.
    ASSERT_EQ(Selected(), dark);
    Dismantle();
    EXPECT_EQ(roster().FindCharacterData(dark), nullptr);
    EXPECT_TRUE(view->characterSortCombineDatas.empty());
    // The selection is optional, and an empty filtered list must not leave it unset; Selected is
    // read only after this check.
    ASSERT_TRUE(view->curSelectCombineData.has_value());
    EXPECT_EQ(Selected(), CharacterCombineList::Shared().characterCombineDatas.front().userData->uid);
}

TEST_F(CharacterScreenTest, DismantlingTheLastListedSelectsTheOneBeforeIt) {
    const std::string a = Add(1).uid, b = Add(1).uid;
    Start();
    const int last = static_cast<int>(view->characterSortCombineDatas.size());
    // last is an entry number counted from 1, while the vector counts from 0. With five characters
    // last is 5, so the entry before it is number 4, at index 3.
    const std::string before = view->characterSortCombineDatas[last - 2].userData->uid;
    ClickEntry(last);
    const std::string removed = Selected();
    // The two copies are alike, so either may be listed last; the test only needs the last entry
    // to be one of them and not a placed character.
    EXPECT_TRUE(removed == a || removed == b);
    Dismantle();
    EXPECT_EQ(Selected(), before);
    EXPECT_EQ(view->characterSortCombineDatas.size(), static_cast<size_t>(last - 1));
}

TEST_F(CharacterScreenTest, DismantlingAPlacedOrLockedCharacterIsRefusedInAPopUp) {
    Start();
    const auto before = Stored();
    ClickEntry(1);
    view->ButtonOpenCharacterRemovePopup();
    EXPECT_EQ(TakeMessage(), "전투배치중인 캐릭터는 분해할 수 없습니다.");
    // The character is now both placed and locked, and the message names the lock: the lock is
    // checked before the placement.
    view->ButtonCharacterLock();
    view->ButtonOpenCharacterRemovePopup();
    EXPECT_EQ(TakeMessage(), "잠김상태의 캐릭터는 분해할 수 없습니다.");
    EXPECT_FALSE(RightCharacterRemovePopup::Inst()->IsActive());
    // Unlocks again, so that the stored data can be compared with the copy taken at the start; the
    // two refusals themselves must leave no trace in it.
    view->ButtonCharacterLock();
    EXPECT_EQ(Stored(), before);
}

TEST_F(CharacterScreenTest, TheInformationTabShowsLevelCapExperienceAndGrowth) {
    Character& c = Add(3);
    c.level = 12;
    c.transcendence = 3;
    c.exp = 25;  // of 100 in the fixture's rows
    c.upgrade = 2;
    // The row holds the key and then the Korean, English and Japanese texts; {0} is where the
    // grade goes, so an S character reads "S 등급".
    LocalizationDataTable::Inst().localizationList.push_back(
        {"ui_grade_line", "{0} 등급", "{0} Grade", "{0}等級"});
    Start();
    ClickEntry(EntryOf(c.uid));
    // The cap after the slash grows with transcendence: 65 at step 3 here, against 55 at step 1 in
    // the transcendence test below.
    EXPECT_EQ(view->levelText->text, "12<color=#FFFFFF>/65</color>");
    EXPECT_EQ(view->expText->text, "25.00%");
    EXPECT_FLOAT_EQ(view->expBar->fillAmount, 0.25f);
    EXPECT_EQ(view->upgradeText->text, "+2/10");
    EXPECT_EQ(view->transcendenceText->text, "+3/10");
    EXPECT_EQ(view->gradeText->text, "S 등급");
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    // Clicking the entry again redraws the texts, which is how the changed language reaches the
    // grade line.
    ClickEntry(EntryOf(c.uid));
    EXPECT_EQ(view->gradeText->text, "S Grade");
}

TEST_F(CharacterScreenTest, NamesAreShownInThePlayersLanguage) {
    Character& c = Add(3);
    LocalizationDataTable::Inst().localizationList.push_back({"Character_3_Name", "셋", "Three", ""});
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    Start();
    ClickEntry(EntryOf(c.uid));
    EXPECT_EQ(view->nameText->text, "Three");
    EXPECT_EQ(view->centerNameText->text, "Three");
    // No Japanese text: the record's own name.
    UserInfoDatabase::Inst().language = SystemLanguage::Japanese;
    ClickEntry(EntryOf(c.uid));
    EXPECT_EQ(view->nameText->text, "character 3");
}

TEST_F(CharacterScreenTest, PlacingFromThePopUpSavesAndRefusesASecondOfTheSameKind) {
    const std::string second16 = Add(16).uid;
    Start();
    // The added copy is selected by its uid, because the fixture's roster already has a character
    // of the same kind in a deck.
    ClickEntry(EntryOf(second16));
    view->ButtonOpenCharacterPlacePopup();
    auto* place = RightCharacterPlacePopup::Inst();
    ASSERT_TRUE(place->IsActive());
    place->ButtonPlace(4);
    EXPECT_EQ(TakeMessage(), "동일한 이름의 캐릭터는 배치할 수 없습니다.");
    // The same character is accepted in deck 2, so the rule against two of a kind holds within one
    // deck and not across decks.
    place->ButtonDeck(2);
    place->ButtonPlace(1);
    EXPECT_EQ(TakeMessage(), "");
    // The only character of deck 2 stays: the refusal is a positive message and nothing is stored.
    place->ButtonUnplace();
    ASSERT_TRUE(messages->IsActive());
    EXPECT_EQ(messages->displayText->color, ColorSystem::Inst()->textPositiveColor);
    EXPECT_EQ(TakeMessage(), "더 이상 배치를 해제할 수 없습니다.\n최소 1명을 배치해야 합니다.");
    Reload();
    // Deck 2 and place 1 on the buttons are indices 1 and 0 in the stored decks. Reading them
    // after the reload shows that the placement was saved and that the refused removal did not
    // undo it.
    EXPECT_EQ(roster().placedCharacterDecks[1][0], second16);
    EXPECT_FALSE(place->slots[0]->emptyMark->activeSelf());
}

TEST_F(CharacterScreenTest, UpgradeTabChoosesSacrificesFromTheListAndUpgrades) {
    Character& target = Add(3);  // S
    // Three possible sacrifices are added although two are enough, so that the third can show the
    // refusal at full rate. The character of a higher grade is there only to be left out of the
    // list.
    const std::string a1 = Add(2).uid, a2 = Add(2).uid, a3 = Add(2).uid, higher = Add(4).uid;
    Give(MoneyType::Coin, 1000);
    Give(MoneyType::LegendCharacterStone, 1);
    Start();
    ClickEntry(EntryOf(target.uid));
    view->ButtonRightToggleClick(2);
    CenterCharacterUpgradeView& panel = *view->upgradePanel;
    ASSERT_TRUE(panel.IsActive());
    // EntryOf gives 0 for a character that is not listed; the target itself is left out as well,
    // as it cannot be its own sacrifice.
    EXPECT_EQ(EntryOf(higher), 0);  // a higher grade is not offered
    EXPECT_EQ(EntryOf(target.uid), 0);
    panel.ButtonUpgrade();
    EXPECT_EQ(TakeMessage(), "100% 확률일 때만 강화할 수 있습니다.");
    ClickEntry(EntryOf(a1));
    EXPECT_TRUE(Entry(EntryOf(a1)).selectMark->activeSelf());
    // Each of these sacrifices adds 50 points, so one gives 50 %, two reach 100 % and a third has
    // nothing left to add.
    EXPECT_EQ(panel.rateText->text, "강화 성공률 : 50.00%");
    ClickEntry(EntryOf(a2));
    EXPECT_EQ(panel.rateText->text, "강화 성공률 : 100.00%");
    ClickEntry(EntryOf(a3));
    EXPECT_EQ(TakeMessage(), "이미 확률이 최대치 입니다.");
    panel.ButtonUpgrade();
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(target.upgrade, 1);
    // Exactly one refresh: the attempt refused earlier did not touch the money display.
    EXPECT_EQ(moneyRefreshes, 1);
    // The two chosen sacrifices are used up and gone from the list, while the third, refused at
    // full rate, is still offered.
    EXPECT_EQ(EntryOf(a1), 0);
    EXPECT_EQ(EntryOf(a2), 0);
    EXPECT_NE(EntryOf(a3), 0);
    EXPECT_EQ(panel.curUpgradeText->text, "+1");
    EXPECT_TRUE(panel.successEffect->activeSelf());
}

TEST_F(CharacterScreenTest, TranscendenceTabOffersOnlyCopiesAndAlsoTakesStones) {
    Character& target = Add(3);
    const std::string copy = Add(3).uid;
    // A character of another kind, added so that the list of one entry below proves it was
    // filtered out.
    Add(2);
    Give(MoneyType::Coin, 5000);
    Start();
    ClickEntry(EntryOf(target.uid));
    view->ButtonRightToggleClick(3);
    CenterCharacterTranscendenceView& panel = *view->transcendencePanel;
    EXPECT_EQ(view->characterSortCombineDatas.size(), 1u);
    panel.ButtonTrans();
    EXPECT_EQ(TakeMessage(), "재료로 사용할 캐릭터를 선택해주세요.");
    // With one entry in the list, number 1 can only be the copy, and that single copy already
    // brings the rate to 100 %.
    ClickEntry(1);
    EXPECT_EQ(panel.rateText->text, "초월 성공률 : 100.00%");
    panel.ButtonTrans();
    EXPECT_EQ(TakeMessage(), "재료가 부족하여 초월할 수 없습니다.");  // 5 stones short
    Give(MoneyType::TransStone, 1);
    // The second button pays with the stone just given instead of the chosen copy, so the step
    // goes up by one and the copy remains in the roster.
    panel.ButtonTrans2();
    EXPECT_EQ(target.transcendence, 1);
    EXPECT_NE(roster().FindCharacterData(copy), nullptr);  // the chosen copy stays chosen
    EXPECT_EQ(panel.curCapText->text, "55");
}

}  // namespace
}  // namespace ravenmark
