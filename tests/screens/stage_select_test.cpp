/*
 * Walks from the home screen to the start of a battle: which modes are open, which stages can be
 * picked, how characters and relics are placed, and when a start is refused. Tests put progress
 * and rosters straight into the player databases, then act through button presses and read back
 * the screens, the databases and the stored copy. Views do not follow such direct changes by
 * themselves, so data is set before the screen that shows it is opened, or the view is refreshed
 * afterwards. Names in button paths count from 1 while decks, modes and vectors count from 0.
 */
#include <gtest/gtest.h>

#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/stages/DropLootData.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "screens/ScreenFixture.h"
#include "screens/home/HomeView.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "screens/loot/LootNamePopup.h"
#include "screens/stages/BattleSelectView.h"
#include "screens/stages/BattleStageSelectView.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "screens/stages/LeftStageRelicListPopup.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {
namespace {

const std::string kModes = "HomeView/RootView/TabViews/BattleSelectView/RootView/BattleListRoot/";
const std::string kStage = "HomeView/RootView/Screens/BattleStageSelectView/RootView/";
const std::string kCharacters = kStage + "LeftStageCharacterListPopup/RootView/";

struct StageSelectTest : ScreenFixture {
    UserCharacterDatabase& roster() { return UserCharacterDatabase::Inst(); }
    UserBattleModeDatabase& progress() { return UserBattleModeDatabase::Inst(); }
    // Returns the deck itself and not a copy, so writing through it changes the live roster. Deck
    // 0 is the one behind button 1, and slot 5 is index 4.
    std::vector<NullableString>& deck(int num) { return roster().placedCharacterDecks[num]; }

    // Sets the number of cleared stages without any battle. The count may also go down, which a
    // test uses to lock modes again.
    void ClearAdventureStages(int count) {
        progress().highestStageNums[BattleModeType::Adventure] = count;
        Press("HomeView/RootView/BottomBar/Tab1");  // the tab refreshes its mode list
    }
    void OpenStages(BattleModeType mode) {
        // Mode values start at 0 and buttons at 1, so Adventure is ButtonMode1.
        Press(kModes + "ButtonMode" + std::to_string(ToInt(mode) + 1));
        // A failed assertion leaves only this helper; the calling test goes on from its next line.
        ASSERT_TRUE(BattleStageSelectView::Inst()->IsActive());
    }
    // The character pop-up's entry showing `uid`, 1-based; 0 when it is not listed.
    int EntryOf(const std::string& uid) {
        // Reads the list as it was last built, so the pop-up has to be open and up to date before
        // the position means anything.
        const auto& shown = LeftStageCharacterListPopup::Inst()->characterSortCombineDatas;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].userData->uid == uid) return static_cast<int>(i) + 1;
        }
        return 0;
    }
    void PlaceFromList(const std::string& uid) {
        const int entry = EntryOf(uid);
        // Keeps an unlisted character, position 0, from turning into a press on an Entry0.
        ASSERT_GT(entry, 0) << uid << " is not listed";
        Press(kCharacters + "CharacterList/Content/Entry" + std::to_string(entry));
    }
    Color Positive() { return ColorSystem::Inst()->textPositiveColor; }
    Color Negative() { return ColorSystem::Inst()->textNegativeColor; }
};

TEST_F(StageSelectTest, HomeOpensOnTheBattleTabWithTheFirstRunCurrencies) {
    HomeView* home = HomeView::Inst();
    ASSERT_TRUE(home->IsActive());
    EXPECT_EQ(home->coinText->text, std::to_string(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin)));
    EXPECT_EQ(home->transStoneText->text, "0");
    EXPECT_TRUE(Shown(kModes + "ButtonMode1"));
    // Only the tabs whose views exist show; the highlight sits behind tab 1.
    EXPECT_TRUE(Shown("HomeView/RootView/BottomBar/Tab1"));
    EXPECT_TRUE(Shown("HomeView/RootView/BottomBar/Tab3"));
    EXPECT_TRUE(Shown("HomeView/RootView/BottomBar/Tab7"));
    const auto* tab = At("HomeView/RootView/BottomBar/Tab1")->GetComponent<RectLayout>();
    const auto* glow = home->buttonEffect->GetComponent<RectLayout>();
    // Left plus right edge is twice the centre, so this compares positions and lets the widths
    // differ: edges 100 and 200 match edges 90 and 210, as both add up to 300.
    EXPECT_FLOAT_EQ(glow->offsetMin.x + glow->offsetMax.x, tab->offsetMin.x + tab->offsetMax.x);

    // Too large for 32 bits, so it shows that the amount is neither cut nor shortened on its way
    // to the label. The label changes only with the refresh.
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::RelicsStone, 1234567890123);
    home->RefreshAllMoneys();
    EXPECT_EQ(home->relicsStoneText->text, "1234567890123");
}

TEST_F(StageSelectTest, ModesOpenAsAdventureStagesAreCleared) {
    struct Case {
        int cleared;
        std::vector<bool> open;  // Adventure .. Devildom
    };
    // The pairs stand on both sides of a threshold: the second mode opens at 9 cleared stages and
    // not at 8, the third at 19 and not at 18, the sixth at 79 and not at 78.
    const Case cases[] = {
        {8, {true, false, false, false, false, false}}, {9, {true, true, false, false, false, false}},
        {18, {true, true, false, false, false, false}}, {19, {true, true, true, false, false, false}},
        {78, {true, true, true, true, true, false}},    {79, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        ClearAdventureStages(c.cleared);
        for (int mode = 0; mode < 6; ++mode) {
            const std::string button = kModes + "ButtonMode" + std::to_string(mode + 1);
            EXPECT_EQ(Shown(button + "/Blind"), !c.open[mode]) << c.cleared << " cleared, mode " << mode;
            // The rule is asked directly as well, so the blind on the button and the check behind
            // it cannot drift apart.
            EXPECT_EQ(BattleSelectView::CheckEnableBattleMode(static_cast<BattleModeType>(mode)),
                      c.open[mode]);
        }
    }
    // A locked mode ignores the tap.
    ClearAdventureStages(8);
    Press(kModes + "ButtonMode2");
    EXPECT_FALSE(BattleStageSelectView::Inst()->IsActive());
    EXPECT_TRUE(Shown(kModes + "ButtonMode2"));
}

TEST_F(StageSelectTest, StagesPastTheFrontierAreBlindedAndIgnoreTaps) {
    // Two cleared stages put the frontier at stage 3: that one can be played next, and stage 4 is
    // the first one blinded.
    ClearAdventureStages(2);
    OpenStages(BattleModeType::Adventure);
    const std::string list = kStage + "StageList/Content/";
    EXPECT_FALSE(Shown(list + "Entry3/Blind"));
    EXPECT_TRUE(Shown(list + "Entry4/Blind"));
    EXPECT_TRUE(Shown(list + "Entry1/SelectMark"));
    Press(list + "Entry4");
    // The refused tap must leave the selection where it was, on stage 1.
    EXPECT_EQ(progress().GetSelectedStageNum(BattleModeType::Adventure), 1);
    Press(list + "Entry3");
    EXPECT_EQ(progress().GetSelectedStageNum(BattleModeType::Adventure), 3);
    EXPECT_TRUE(Shown(list + "Entry3/SelectMark"));
    EXPECT_FALSE(Shown(list + "Entry1/SelectMark"));
    EXPECT_EQ(TextAt(kStage + "StageInfo/Title"), "스테이지 3");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the number open.
    EXPECT_EQ(TextAt(kStage + "StageInfo/ExpText").rfind("경험치 ", 0), 0u);
}

TEST_F(StageSelectTest, TheFirstClearRewardsOfAClearedStageAreMarkedEarned) {
    ClearAdventureStages(2);
    OpenStages(BattleModeType::Adventure);
    Press(kStage + "StageList/Content/Entry2");
    EXPECT_TRUE(Shown(kStage + "StageInfo/FirstClearRewards/Loot1/CheckMark"));
    // The mark belongs to rewards given once; ordinary rewards of the same cleared stage stay
    // unmarked.
    EXPECT_FALSE(Shown(kStage + "StageInfo/Rewards/Loot1/CheckMark"));
    Press(kStage + "StageList/Content/Entry3");
    // Makes sure the icon itself is there, so that the hidden mark below is not just a hidden
    // icon.
    EXPECT_TRUE(Shown(kStage + "StageInfo/FirstClearRewards/Loot1"));
    EXPECT_FALSE(Shown(kStage + "StageInfo/FirstClearRewards/Loot1/CheckMark"));
}

TEST_F(StageSelectTest, PlacingACharacterStandingInAnotherSlotSwapsTheTwoAndSaves) {
    OpenStages(BattleModeType::Adventure);
    // A copy of the uid, because the swap overwrites this slot.
    const std::string second = deck(0)[1];
    const auto storedBefore = Stored().at("UserCharacterDatabase");
    // Slot 5 is empty in the first-run deck, so the swap hands slot 2 an empty place.
    Press(kStage + "CharacterDeck/Slot5");
    EXPECT_TRUE(LeftStageCharacterListPopup::Inst()->IsActive());
    EXPECT_FALSE(Shown(kStage + "StageList"));
    EXPECT_TRUE(Shown(kStage + "CharacterDeck/Slot5/SelectMark"));
    PlaceFromList(second);
    EXPECT_EQ(deck(0)[4], second);
    EXPECT_EQ(deck(0)[1], "") << "slot 2 takes slot 5's former occupant: nobody";
    EXPECT_NE(Stored().at("UserCharacterDatabase"), storedBefore);
    EXPECT_FALSE(LeftStageCharacterListPopup::Inst()->IsActive());
    EXPECT_TRUE(Shown(kStage + "StageList"));
    EXPECT_FALSE(Shown(kStage + "CharacterDeck/Slot5/SelectMark"));
    EXPECT_TRUE(Shown(kStage + "CharacterDeck/Slot2/EmptyMark"));
}

TEST_F(StageSelectTest, TappingTheSlotBeingEditedEndsTheEditing) {
    OpenStages(BattleModeType::Adventure);
    Press(kStage + "CharacterDeck/Slot3");
    Press(kStage + "CharacterDeck/Slot3");
    EXPECT_FALSE(LeftStageCharacterListPopup::Inst()->IsActive());
    // Zero means that no slot is being edited; slots count from 1 here.
    EXPECT_EQ(BattleStageSelectView::Inst()->curSelectPlaceNum, 0);
    EXPECT_FALSE(Shown(kStage + "CharacterDeck/Slot3/SelectMark"));
    EXPECT_TRUE(Shown(kStage + "StageList"));
}

TEST_F(StageSelectTest, RefusedPlacementsShowTheirMessageAndChangeNothing) {
    OpenStages(BattleModeType::Adventure);
    // Deck 2 with one character: its last character cannot be unplaced.
    Press(kStage + "CharacterDeck/ButtonDeck2");
    Press(kStage + "CharacterDeck/Slot1");
    // The character also stands in deck 1, which is no obstacle: a deck's rules look at that deck
    // alone.
    PlaceFromList(deck(0)[0]);
    ASSERT_EQ(roster().GetDeckPlaceCharacterCount(1), 1);
    Press(kStage + "CharacterDeck/Slot2");
    // Taken after the permitted placement, so whatever differs later was written by a refused one.
    const auto stored = Stored();
    const UserCharacterDatabase before = roster();
    Press(kCharacters + "ButtonUnplace");  // an empty slot: nothing at all
    EXPECT_EQ(TakeMessage(), "");
    Press(kStage + "CharacterDeck/Slot1");
    Press(kCharacters + "ButtonUnplace");
    Color color;
    EXPECT_EQ(TakeMessage(&color), "더 이상 배치를 해제할 수 없습니다.\n최소 1명을 배치해야 합니다.");
    EXPECT_EQ(color, Positive());

    // A second character of a kind that stands in the deck already.
    const UserCharacterDatabase::UserCharacterData& twin =
        roster().AddNewCharacter(roster().characters.front().idx);
    // The uid is copied out, so the rest of the test does not depend on a reference into the
    // roster.
    const std::string twinUid = twin.uid;
    // The snapshot includes the twin, so the comparison below sees only what the refused placement
    // did. The stored copy is compared with the earlier state, since adding a character does not
    // save by itself.
    const UserCharacterDatabase withTwin = roster();
    Press(kStage + "CharacterDeck/Slot3");
    // Rebuilds the list so that it contains the twin; PlaceFromList could not find it otherwise.
    LeftStageCharacterListPopup::Inst()->RefreshView();
    PlaceFromList(twinUid);
    EXPECT_EQ(TakeMessage(&color), "동일한 이름의 캐릭터는 배치할 수 없습니다.");
    EXPECT_EQ(color, Negative());
    EXPECT_TRUE(LeftStageCharacterListPopup::Inst()->IsActive()) << "the pop-up stays open";
    EXPECT_EQ(roster(), withTwin);
    EXPECT_EQ(Stored(), stored);
    (void)before;
}

// A deck for a start rule: one character for each position (or element) value listed, in slot
// order; the rest of the deck empty.
struct StartCase {
    BattleModeType mode;
    bool byElement;
    // Position numbers or element numbers, depending on byElement. Devildom with 0, 1, 2, 3, 5
    // fills five slots and is still refused, because element 4 is missing: the rule asks for
    // kinds, not for a head count.
    std::vector<int> values;
    std::string message;  // empty: the battle starts
    // The colour expected for the message; it is not looked at when the battle starts.
    bool positive;
};

struct StartRulesTest : StageSelectTest, ::testing::WithParamInterface<StartCase> {
    // Gives the idx of the first character in the table with that element or position. Without one
    // it records a failure and returns 0.
    int CharacterWith(bool byElement, int value) {
        for (const GameData& data : CharacterDatabaseStaticJson::Inst().characters) {
            // Both branches of the conditional need one type, so the position is cast to
            // ElementType. Only its number is compared, so the cast changes nothing in the result.
            if (ToInt(byElement ? data.elementType : static_cast<ElementType>(data.battlePositionType)) ==
                value)
                return data.idx;
        }
        ADD_FAILURE() << "no character of value " << value;
        return 0;
    }
};

TEST_P(StartRulesTest, TheModesStartRulesDecideWhetherTheBattleStarts) {
    const StartCase& c = GetParam();
    // Opens all six modes, so that only the start rule can stop the battle and never a locked
    // button.
    ClearAdventureStages(79);
    auto& slots = deck(0);
    // Visits every slot, also those beyond the listed values, to clear the first-run deck. With
    // the values 0, 1, 2, 3 the first four slots get new characters and the fifth becomes empty.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] =
            i < c.values.size() ? roster().AddNewCharacter(CharacterWith(c.byElement, c.values[i])).uid : "";
    // Opened only after the deck is complete, so the screen shows the deck under test.
    OpenStages(c.mode);
    const auto stored = Stored();
    Press(kStage + "ButtonStart");
    Color color;
    EXPECT_EQ(TakeMessage(&color), c.message);
    BattleModeView* battle = BattleModeView::Inst();
    if (c.message.empty()) {
        EXPECT_FALSE(HomeView::Inst()->IsActive());
        EXPECT_EQ(battle->curBattleModeType, c.mode);
        // Stops before the next line would read through a null stage.
        ASSERT_NE(battle->curStageData, nullptr);
        EXPECT_EQ(battle->curStageData->stageNum, 1);
    } else {
        EXPECT_EQ(color, c.positive ? Positive() : Negative());
        EXPECT_TRUE(BattleStageSelectView::Inst()->IsActive());
        EXPECT_EQ(battle->curStageData, nullptr) << "no battle was set up";
        // A refused start must not save anything, not even the deck changed in memory above.
        EXPECT_EQ(Stored(), stored);
    }
}

// Positions: 0 Dealer, 1 Debuffer, 2 Supporter, 3 Tanker, 4 Multi. Elements: 0 FIRE .. 4 DARK, 5 NORMAL.
INSTANTIATE_TEST_SUITE_P(
    Decks, StartRulesTest,
    ::testing::Values(
        StartCase{
            BattleModeType::Adventure, false, {}, "캐릭터가 배치되어있지 않아 시작할 수 없습니다.", false},
        StartCase{
            BattleModeType::SpiritEarth,
            false,
            {0, 1, 2, 3},
            "정령계는 딜러, 디버퍼, 서포터, 탱커, 멀티 포지션의 캐릭터가 최소 1개씩 배치되어야 진행할 수 "
            "있습니다.",
            true},
        StartCase{BattleModeType::SpiritEarth, false, {0, 1, 2, 3, 4}, "", false},
        StartCase{BattleModeType::Devildom,
                  true,
                  {0, 1, 2, 3, 5},
                  "마계는 불, 물, 풀, 빛, 암 속성의 캐릭터가 최소 1개씩 배치되어야 진행할 수 있습니다.",
                  true},
        StartCase{BattleModeType::Devildom, true, {4, 3, 2, 1, 0}, "", false}));

TEST_F(StageSelectTest, AModeWithoutStagesOpensOnEmptyInformationAndRefusesToStart) {
    // Emptied before the screen opens, because the screen picks its first stage while opening.
    BattleStageDatabaseResourcesLoad::Inst().stageDatas[BattleModeType::Boss].clear();
    // At 19 cleared stages the Boss mode is open, so the missing stages are the only reason for a
    // refusal.
    ClearAdventureStages(19);
    OpenStages(BattleModeType::Boss);
    EXPECT_EQ(BattleStageSelectView::Inst()->curSelectStageData, nullptr);
    EXPECT_EQ(BattleStageSelectView::Inst()->stageList->count(), 0);
    EXPECT_EQ(TextAt(kStage + "StageInfo/Title"), "");
    EXPECT_FALSE(Shown(kStage + "StageInfo/Rewards/Loot1"));
    // A battle that starts takes the seed set for it, so a seed still set proves none started.
    BattleModeView::Inst()->seedForNextBattle = 7;
    Press(kStage + "ButtonStartAuto");
    Color color;
    EXPECT_EQ(TakeMessage(&color), "스테이지 정보가 없어 시작할 수 없습니다.");
    EXPECT_EQ(color, Negative());
    EXPECT_EQ(BattleModeView::Inst()->seedForNextBattle, 7u);
    EXPECT_EQ(BattleModeView::Inst()->curStageData, nullptr);
    EXPECT_TRUE(Shown(kStage + "ButtonStartAuto"));
    // The automatic start must not leave its mode switched on when no battle follows.
    EXPECT_FALSE(UserBattleModeDatabase::Inst().autoBattleOnly);
}

TEST_F(StageSelectTest, ALootLabelClosesOnASecondTapOrAfterTwoSeconds) {
    OpenStages(BattleModeType::Adventure);
    LootNamePopup* label = LootNamePopup::Inst();
    const std::string rewards = kStage + "StageInfo/Rewards/";
    Press(rewards + "Loot1");
    EXPECT_TRUE(label->IsActive());
    const std::string first = label->displayText->text;
    EXPECT_FALSE(first.empty());
    // The same icon closes the label at once, without waiting for its time to run out.
    Press(rewards + "Loot1");
    EXPECT_FALSE(label->IsActive()) << "a second tap on the same icon closes it";

    Press(rewards + "Loot1");
    engine.Run(30, 1.0f / 20);  // 1.5 s
    Press(rewards + "Loot2");   // another icon: the label moves and its two seconds start again
    EXPECT_NE(label->displayText->text, first);
    // Another 1.5 seconds: 3 since the label opened but only 1.5 since it moved, so it would be
    // gone if the second tap had not restarted the time.
    engine.Run(30, 1.0f / 20);
    EXPECT_TRUE(label->IsActive());
    // Twelve more frames are 0.6 seconds, which makes 2.1 since the move and passes the limit of
    // two.
    engine.Run(12, 1.0f / 20);
    EXPECT_FALSE(label->IsActive());
}

TEST_F(StageSelectTest, ALootLabelClosesWithTheStageScreen) {
    OpenStages(BattleModeType::Adventure);
    Press(kStage + "StageInfo/Rewards/Loot1");
    ASSERT_TRUE(LootNamePopup::Inst()->IsActive());
    // Closed directly and with no frame run afterwards, so the label has to go together with the
    // screen and not through its own timer.
    BattleStageSelectView::Inst()->Close();
    EXPECT_FALSE(LootNamePopup::Inst()->IsActive());
}

TEST_F(StageSelectTest, RelicsArePlacedSwappedAndUnplacedWithoutRules) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    // The relic's number comes first, then how many copies are added: one of relic 2 and three of
    // relic 1. Adding them in this order shows that the list sorts by copies and not by arrival.
    inventory.AddRelic(2, 1);
    inventory.AddRelic(1, 3);
    OpenStages(BattleModeType::Adventure);
    const std::string relics = kStage + "LeftStageRelicListPopup/RootView/RelicList/Content/";
    const auto storedBefore = Stored().at("UserInventoryDatabase");
    Press(kStage + "RelicDeck/RelicSlot2");
    EXPECT_TRUE(LeftStageRelicListPopup::Inst()->IsActive());
    EXPECT_FALSE(Shown(kStage + "StageList"));
    // More copies first: relic 1 heads the list.
    Press(relics + "Entry1");
    // Minus one marks an empty slot, and slot 2 is index 1.
    EXPECT_EQ(inventory.placedRelicDecks[0], (std::vector<int32_t>{-1, 1, -1}));
    EXPECT_NE(Stored().at("UserInventoryDatabase"), storedBefore);
    EXPECT_FALSE(LeftStageRelicListPopup::Inst()->IsActive());
    EXPECT_EQ(TextAt(kStage + "RelicDeck/RelicSlot2/BottomText"), "+3");

    Press(kStage + "RelicDeck/RelicSlot3");
    Press(relics + "Entry1");  // placed relics first: relic 1 again, now swapped into slot 3
    // A relic stands in one slot at a time: placing it in slot 3 gives slot 2 the empty place that
    // was there.
    EXPECT_EQ(inventory.placedRelicDecks[0], (std::vector<int32_t>{-1, -1, 1}));
    Press(kStage + "RelicDeck/RelicSlot3");
    Press(kStage + "LeftStageRelicListPopup/RootView/ButtonUnplace");
    // Unlike the last character of a deck, the last relic may be taken out, and no message or
    // minimum stands in the way.
    EXPECT_EQ(inventory.placedRelicDecks[0], (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_TRUE(LeftStageRelicListPopup::Inst()->IsActive()) << "the pop-up stays open";
    EXPECT_TRUE(Shown(kStage + "RelicDeck/RelicSlot3/EmptyMark"));
}

TEST_F(StageSelectTest, ALootRecordWithNoCountShowsNoCountText) {
    OpenStages(BattleModeType::Adventure);
    auto coins = std::make_shared<MoneyDropLootData>();
    // Set to zero because such a record should show no text at all, not x0.
    coins->count = 0;
    DropLootInfoIcon* icon = BattleStageSelectView::Inst()->rewardIcons[0];
    // The second argument decides the check mark, which is independent of the count.
    icon->InitLootInfo(coins, true);
    EXPECT_EQ(icon->cell->bottomText->text, "");
    EXPECT_TRUE(icon->cell->checkMark->activeSelf());
    coins->count = 7;
    icon->InitLootInfo(coins, false);
    EXPECT_EQ(icon->cell->bottomText->text, "x7");
    // Without a record the whole icon is hidden, so a reused icon does not keep showing its last
    // loot.
    icon->InitLootInfo(nullptr, false);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ravenmark
