/*
 * Checks ClearBrokenDatabaseLinks, which blanks references between the roster, inventory and
 * battle mode databases when their target does not exist, logs them and returns how many it
 * cleared. One test calls it directly on hand-made bad links. The other reaches it through the
 * load path, with the wiring installed after the stored inventory has been made unreadable.
 */
#include <gtest/gtest.h>

#include "game/startup/PlayerDataWiring.h"
#include "player/DatabaseLinks.h"
#include "tests/player/PlayerFixture.h"

namespace ravenmark {
namespace {

using Roster = UserCharacterDatabase;
using Inventory = UserInventoryDatabase;
using Modes = UserBattleModeDatabase;

struct DatabaseLinksTest : PlayerFixture {
    void TearDown() override {
        // The loader list is static, so entries left here would still be there for later tests in
        // the process.
        DataBaseRoot::userDataLoaders.clear();
        PlayerFixture::TearDown();
    }
};

TEST_F(DatabaseLinksTest, ReferencesThatNameNothingAreClearedAndTheRestKept) {
    Inventory& inventory = Inventory::Inst();
    Roster& roster = Roster::Inst();
    Modes& modes = Modes::Inst();
    const std::string worn = inventory.AddEquipment(11).uid;
    auto& hero = roster.characters.front();
    roster.EquipEquipment(hero.uid, 0, worn);
    hero.equipedEquipments[2] = "a-piece-nobody-holds";
    Inventory::UserEquipmentData& stray = inventory.AddEquipment(12);
    stray.equipedCharacterUId = "a-character-nobody-has";
    modes.SetDeckNum(BattleModeType::Boss, 7);
    modes.SetRelicDeckNum(BattleModeType::Dungeon, -1);
    modes.SetDeckNum(BattleModeType::Adventure, 2);

    // The four are hero slot 2, the stray's wearer, Boss deck 7 and Dungeon relic deck -1;
    // Adventure deck 2 exists and stays.
    EXPECT_EQ(ClearBrokenDatabaseLinks(roster, inventory, modes), 4);

    // A cleared slot keeps its key with an empty string, so the map still has three entries.
    EXPECT_EQ(hero.equipedEquipments, (OrderedMap<int32_t, std::string>{{0, worn}, {1, ""}, {2, ""}}));
    EXPECT_EQ(inventory.FindEquipmentData(worn)->equipedCharacterUId, hero.uid);
    EXPECT_EQ(stray.equipedCharacterUId, "");
    EXPECT_EQ(modes.GetSelectedDeckNum(BattleModeType::Boss), 0);
    EXPECT_EQ(modes.GetSelectedRelicDeckNum(BattleModeType::Dungeon), 0);
    EXPECT_EQ(modes.GetSelectedDeckNum(BattleModeType::Adventure), 2);
    EXPECT_TRUE(engine.log().Contains(
        "1 character equipment slots named pieces that UserInventoryDatabase does not hold; cleared (first: "
        "character " +
        hero.uid + " slot 2: a-piece-nobody-holds)"));
    EXPECT_TRUE(engine.log().Contains("1 pieces named wearers that UserCharacterDatabase does not hold"));
    EXPECT_EQ(ClearBrokenDatabaseLinks(roster, inventory, modes), 0);
}

TEST_F(DatabaseLinksTest, AnInventoryStartedAfreshLeavesNoCharacterWearingWhatItHeld) {
    {
        Inventory& inventory = Inventory::Inst();
        Roster& roster = Roster::Inst();
        for (auto& character : roster.characters)
            for (int32_t slot = 0; slot < 3; ++slot)
                roster.EquipEquipment(character.uid, slot, inventory.AddEquipment(slot).uid);
        // The stored roster must name the pieces, because it is read back after the in-memory
        // databases are dropped.
        roster.Save();
    }
    ForgetPlayerDatabases();
    prefs().SetString("UserInventoryDatabase", "not a stream");
    InstallPlayerDataWiring();

    DataBaseRoot::LoadUserData();

    EXPECT_TRUE(Inventory::Inst().equipments.empty());
    for (const auto& character : Roster::Inst().characters)
        EXPECT_FALSE(character.CheckIsEquipedEquipments()) << character.uid;
    // Three characters with three filled slots each give 9.
    EXPECT_TRUE(engine.log().Contains("9 character equipment slots named pieces"));
}

}  // namespace
}  // namespace ravenmark
