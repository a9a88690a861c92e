/*
 * Exercises the player databases through their Inst() singletons, from the defaults created on
 * first access to the rules for changing and saving them. Calls on one database can reach another:
 * obtaining a character opens a mission in UserInfoDatabase, and equipping or removing one updates
 * the wearer recorded in the inventory. The experience tests fill a shared static table with their
 * own rows and empty it afterwards.
 */
#include <gtest/gtest.h>

#include "data/tables/ValueDatabaseStaticJson.h"
#include "tests/player/PlayerFixture.h"

namespace ravenmark {
namespace {

using Roster = UserCharacterDatabase;
using Inventory = UserInventoryDatabase;

struct DatabaseTest : PlayerFixture {};

TEST_F(DatabaseTest, FirstReadCreatesDefaultsWritesThemAtOnceAndListsTheDatabaseOnce) {
    ASSERT_FALSE(prefs().HasKey("UserInfoDatabase"));
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // No Save() has been called, so the first Inst() itself must have written the defaults.
    EXPECT_TRUE(prefs().HasKey("UserInfoDatabase"));
    EXPECT_EQ(&UserInfoDatabase::Inst(), &info);
    // The second Inst() must not list the database again; the assertion also guards the index
    // below.
    ASSERT_EQ(DataBaseRoot::userDataBaseList.size(), 1u);
    EXPECT_EQ(DataBaseRoot::userDataBaseList[0], &info);
    EXPECT_EQ(info.firstStartTime, engine.clock().Now());
    EXPECT_TRUE(info.AllowCloudLoad());
    EXPECT_EQ(info.moneyList.size(), 5u);
    EXPECT_FALSE(info.moneyList.Contains(MoneyType::Other));
    EXPECT_EQ(info.scrollList.size(), 7u);
    EXPECT_EQ(info.language, SystemLanguage::Korean);
    EXPECT_TRUE(info.soundBgmOn && info.soundEffectOn && info.frame60 && info.autoSave);
}

TEST_F(DatabaseTest, SpendingRefusesToGoBelowZeroButAddingMayMakeAnAmountNegative) {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    info.AddMoneyPoint(MoneyType::Coin, 100);
    EXPECT_TRUE(info.UseMoneyPoint(MoneyType::Coin, 100));
    EXPECT_EQ(info.GetMoneyPoint(MoneyType::Coin), 0);
    info.AddMoneyPoint(MoneyType::Coin, 99);
    // With 99 held, a cost of 100 is refused whole, and the balance stays 99 instead of being
    // partly spent.
    EXPECT_FALSE(info.UseMoneyPoint(MoneyType::Coin, 100));
    EXPECT_EQ(info.GetMoneyPoint(MoneyType::Coin), 99);
    // Adding has no floor at zero, unlike spending, so a negative amount goes through.
    EXPECT_EQ(info.AddMoneyPoint(MoneyType::TransStone, -3), -3);
    info.AddScrollCount(LootScrollType::RelicsScroll, 2);
    EXPECT_FALSE(info.UseScrollPoint(LootScrollType::RelicsScroll, 3));
    // Succeeds only because the refused request for 3 left both scrolls in place.
    EXPECT_TRUE(info.UseScrollPoint(LootScrollType::RelicsScroll, 2));
}

TEST_F(DatabaseTest, MissionLookupCreatesOneEntryPerIdx) {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // The lookup inserts a missing entry with both flags false. The reference is read again at the
    // end, so later calls must update this same entry.
    UserInfoDatabase::MissionInfo& first = info.FindMissionInfo(MissionType::Relic, 7);
    EXPECT_FALSE(first.allow || first.rewarded);
    EXPECT_EQ(&info.FindMissionInfo(MissionType::Relic, 7), &first);
    info.SetMissionAllowRewarding(MissionType::Relic, 7);
    info.SetMissionAllowRewarding(MissionType::Relic, 7);
    info.SetMissionRewarded(MissionType::Relic, 7);
    ASSERT_EQ(info.GetMissionList(MissionType::Relic).size(), 1u);
    EXPECT_TRUE(first.allow && first.rewarded);
}

TEST_F(DatabaseTest, FirstRosterHoldsThreeCharactersInDeckZero) {
    Roster& roster = Roster::Inst();
    ASSERT_EQ(roster.characters.size(), 3u);
    std::vector<int32_t> idxs;
    for (const auto& c : roster.characters)
        idxs.push_back(c.idx);
    EXPECT_EQ(idxs, (std::vector<int32_t>{4, 16, 2}));
    auto it = roster.characters.begin();
    // A deck has six slots holding character uids, with an empty string for a free slot; the
    // starting characters fill slots 0 to 2 in roster order.
    const std::vector<std::string> deck0{it->uid, std::next(it)->uid, std::next(it, 2)->uid, "", "", ""};
    EXPECT_EQ(roster.placedCharacterDecks[0], deck0);
    EXPECT_TRUE(roster.IsEmptyDeck(1) && roster.IsEmptyDeck(2));
    EXPECT_EQ(it->equipedEquipments.size(), 3u);
    // Obtaining a character opens its collection mission.
    EXPECT_TRUE(UserInfoDatabase::Inst().FindMissionInfo(MissionType::Character, 16).allow);
}

TEST_F(DatabaseTest, PlacingMovesOrSwapsWithinADeck) {
    Roster& roster = Roster::Inst();
    // This is a copy, so the starting uids stay available while the deck itself changes.
    auto deck = roster.placedCharacterDecks[0];
    // Slot 5 is free, so the character moves there and its old slot 2 becomes empty.
    roster.PlacementCharacter(0, 5, deck[2]);
    EXPECT_EQ(roster.placedCharacterDecks[0],
              (std::vector<std::string>{deck[0], deck[1], "", "", "", deck[2]}));
    // Slot 0 is taken, so the two swap: its occupant goes to slot 5, where the placed character
    // came from.
    roster.PlacementCharacter(0, 0, deck[2]);
    EXPECT_EQ(roster.placedCharacterDecks[0],
              (std::vector<std::string>{deck[2], deck[1], "", "", "", deck[0]}));
}

TEST_F(DatabaseTest, ADeckNeverHoldsTwoOfOneCharacterExceptInTheSlotBeingReplaced) {
    Roster& roster = Roster::Inst();
    const std::string second16 = roster.AddNewCharacter(16).uid;
    // The starting character with idx 16 stands in slot 1. The newcomer has its own uid but the
    // same idx, so slot 3 would put two of them in the deck, while slot 1 replaces the first.
    EXPECT_FALSE(roster.CheckPlacableCharacter(0, 3, second16));
    EXPECT_TRUE(roster.CheckPlacableCharacter(0, 1, second16));
}

TEST_F(DatabaseTest, RemovingACharacterUnequipsItsPieces) {
    Roster& roster = Roster::Inst();
    Inventory& inventory = Inventory::Inst();
    // The uid is copied because it is still needed after the character has been removed.
    const std::string hero = roster.characters.front().uid;
    const std::string a = inventory.AddEquipment(11).uid, b = inventory.AddEquipment(12).uid;
    roster.EquipEquipment(hero, 0, a);
    roster.EquipEquipment(hero, 2, b);
    EXPECT_EQ(inventory.FindEquipmentData(a)->equipedCharacterUId, hero);
    roster.RemoveCharacter(hero);
    EXPECT_EQ(roster.FindCharacterData(hero), nullptr);
    // Removing the wearer frees the pieces but does not delete them.
    ASSERT_EQ(inventory.equipments.size(), 2u);
    EXPECT_EQ(inventory.FindEquipmentData(a)->equipedCharacterUId, "");
    EXPECT_EQ(inventory.FindEquipmentData(b)->equipedCharacterUId, "");
}

TEST_F(DatabaseTest, EquippingAnOccupiedSlotUnequipsThePreviousPiece) {
    Roster& roster = Roster::Inst();
    Inventory& inventory = Inventory::Inst();
    const std::string hero = roster.characters.front().uid;
    const std::string a = inventory.AddEquipment(11).uid, b = inventory.AddEquipment(12).uid;
    roster.EquipEquipment(hero, 1, a);
    roster.EquipEquipment(hero, 1, b);
    EXPECT_EQ(inventory.FindEquipmentData(a)->equipedCharacterUId, "");
    EXPECT_EQ(*roster.FindCharacterData(hero)->equipedEquipments.Find(1), b);
    // Takes the piece's uid instead of a slot number and finds slot 1 by itself.
    roster.UnequipEquipmentAutoFindSlot(hero, b);
    EXPECT_FALSE(roster.FindCharacterData(hero)->CheckIsEquipedEquipments());
}

// Rows 1..55 each need 100 experience.
struct ExperienceTest : DatabaseTest {
    void SetUp() override {
        DatabaseTest::SetUp();
        auto& rows = ValueDatabaseStaticJson::Inst().valueDatas;
        // The table is a singleton, so it is emptied first to make these rows the only ones.
        rows.clear();
        for (int level = 1; level <= 55; ++level)
            rows.push_back({level, 100, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    void TearDown() override {
        // Emptied again so that the test rows do not reach later tests.
        ValueDatabaseStaticJson::Inst().valueDatas.clear();
        DatabaseTest::TearDown();
    }
};

TEST_F(ExperienceTest, GainsSeveralLevelsAndKeepsTheRemainder) {
    Roster::UserCharacterData c;
    // Starting from level 1, 350 points pay for three levels at 100 each and leave 50. The result
    // is true when a level was gained, so the 10 points below return false.
    EXPECT_TRUE(c.AddExp(350));
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(c.exp, 50);
    EXPECT_FALSE(c.AddExp(10));
    EXPECT_EQ(c.exp, 60);
}

TEST_F(ExperienceTest, AtTheMaximumPointsAreDroppedAndCrossingItDiscardsTheRest) {
    Roster::UserCharacterData c;
    c.level = 50;
    c.exp = 7;
    // Level 50 is the maximum without transcendence, so the points are dropped and the existing 7
    // stay untouched.
    EXPECT_FALSE(c.AddExp(1000));
    EXPECT_EQ(c.exp, 7);
    c.level = 49;
    c.exp = 0;
    // The first 100 points reach level 50; the other 900 are discarded, not stored as experience.
    EXPECT_TRUE(c.AddExp(1000));
    EXPECT_EQ(c.level, 50);
    EXPECT_EQ(c.exp, 0);
    c.transcendence = 1;  // maximum 55: experience continues from 0
    // 250 points buy two levels, 50 to 52, under the raised maximum.
    EXPECT_TRUE(c.AddExp(250));
    EXPECT_EQ(c.level, 52);
}

TEST_F(ExperienceTest, AMissingLevelRowStopsWithALogLineInsteadOfFailing) {
    ValueDatabaseStaticJson::Inst().valueDatas.resize(2);  // rows 1 and 2 only
    Roster::UserCharacterData c;
    // Rows 1 and 2 use 200 points and bring the character to level 3. With no row for that level
    // the loop ends, but the call still returns true for the levels gained.
    EXPECT_TRUE(c.AddExp(500));
    EXPECT_EQ(c.level, 3);
    EXPECT_TRUE(engine.log().Contains("no level value row for level 3"));
}

TEST_F(DatabaseTest, InventoryCountsAndRelicDecks) {
    Inventory& inventory = Inventory::Inst();
    // Three relic decks of three slots each, where -1 marks a free slot.
    EXPECT_EQ(inventory.placedRelicDecks, (std::vector<std::vector<int32_t>>(3, {-1, -1, -1})));
    EXPECT_EQ(inventory.GetItemStorageLimit(), 10);
    inventory.AddRelic(7, 1);
    // A second relic of the same idx raises the count of the existing entry instead of adding
    // another.
    inventory.AddRelic(7, 1);
    ASSERT_EQ(inventory.relics.size(), 1u);
    EXPECT_EQ(inventory.relics.front().count, 2);
    inventory.AddItem(3, 5);
    for (int i = 0; i < 4; ++i)
        inventory.UseItem(3);
    EXPECT_EQ(inventory.FindItemData(3)->count, 1);
    // Using the last one removes the entry, so the lookup gives null and not an entry with count
    // 0.
    inventory.UseItem(3);
    EXPECT_EQ(inventory.FindItemData(3), nullptr);

    inventory.placedRelicDecks[1] = {7, -1, 9};
    // Relic 7 is already in slot 0 of this deck, so it trades places with relic 9 in slot 2.
    inventory.PlacementRelic(1, 2, 7);
    EXPECT_EQ(inventory.placedRelicDecks[1], (std::vector<int32_t>{9, -1, 7}));
    EXPECT_EQ(inventory.GetPlaceSlotNum(1, 5), -1);

    inventory.placedRelicDecks[0] = {-1, 7, -1};
    // Reads the relic deck selected for the mode, here deck 0. Free slots appear as null, and a
    // filled one points to the inventory's own entry.
    const auto placed = inventory.GetCurPlacedRelics(BattleModeType::Adventure);
    EXPECT_EQ(placed.at(0), nullptr);
    EXPECT_EQ(placed.at(1), inventory.FindRelicData(7));
    EXPECT_EQ(placed.at(2), nullptr);
}

TEST_F(DatabaseTest, BattleModeProgressOnlyGrows) {
    UserBattleModeDatabase& modes = UserBattleModeDatabase::Inst();
    EXPECT_EQ(modes.highestStageNums.size(), 7u);
    EXPECT_EQ(modes.GetSelectedStageNum(BattleModeType::Boss), 1);
    EXPECT_EQ(modes.GetBattleModeHighestStageNum(BattleModeType::Boss), 1);
    modes.AddHighestStageNum(BattleModeType::Boss, 5);
    // A lower stage than the recorded 5 is ignored.
    modes.AddHighestStageNum(BattleModeType::Boss, 3);
    EXPECT_EQ(modes.GetBattleModeClearedStageNum(BattleModeType::Boss), 5);
    modes.AddHighestStageNum(BattleModeType::None, 9);  // not one of the six modes
    // The total is Boss's 5 alone: the 9 given for None is not counted.
    EXPECT_EQ(modes.TotalClearedStageCount(), 5);
}

TEST_F(DatabaseTest, SavingOneDatabaseLeavesTheOthersPreferencesAlone) {
    DataBaseRoot::userDataLoaders.clear();
    UserInfoDatabase::Inst();
    Inventory::Inst();
    // Taken as a copy after both databases exist, so both keys are present and the later save
    // cannot alter it.
    const auto before = prefs().All();
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 5);
    UserInfoDatabase::Inst().Save();
    EXPECT_NE(prefs().GetString("UserInfoDatabase"), before.at("UserInfoDatabase"));
    EXPECT_EQ(prefs().GetString("UserInventoryDatabase"), before.at("UserInventoryDatabase"));
}

TEST_F(DatabaseTest, UidsAreRegeneratedUntilUniqueInTheirList) {
    // Two sources with one seed give the same identifiers: the roster must skip the taken one.
    Roster& roster = Roster::Inst();
    const std::string taken = GuidSource(77).NewGuid();
    roster.characters.front().uid = taken;
    // Reseeding comes last, so the next identifier drawn is exactly the taken one and CreateNewUID
    // has to draw again.
    engine.guids() = GuidSource(77);
    const std::string fresh = roster.CreateNewUID();
    EXPECT_NE(fresh, taken);
    // The usual text form of a GUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(fresh.size(), 36u);
}

}  // namespace
}  // namespace ravenmark
