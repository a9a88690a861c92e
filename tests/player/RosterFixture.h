/*
 * SetUp resets the player databases through the base fixture and then fills the process-wide
 * tables; TearDown drops the tables first and the player databases last. Tests change state
 * through Add and Give, which save at once, so that Stored can compare what lies in the
 * preferences and Reload can force the next access to read it back.
 */
#pragma once
// Player databases on small tables made in code: characters of every grade,
// level value rows with round costs, two equipment pieces per grade and the
// lot grade tables, so the character and lot operations can be checked with
// written-out numbers.
#include <map>
#include <string>

#include "data/localization/LocalizationDataTable.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "tests/player/PlayerFixture.h"

namespace ravenmark {

struct RosterFixture : PlayerFixture {
    using Character = UserCharacterDatabase::UserCharacterData;
    // These are the preference keys under which the databases are stored; Stored reads exactly
    // these.
    static constexpr const char* kDatabases[] = {"UserInfoDatabase", "UserCharacterDatabase",
                                                 "UserInventoryDatabase", "UserBattleModeDatabase"};

    void SetUp() override {
        PlayerFixture::SetUp();
        auto& characters = CharacterDatabaseStaticJson::Inst().characters;
        // The tables are singletons, so whatever Inst() already holds must go before the test rows
        // are added.
        characters.clear();
        // idx: grade. The first-run roster is 4 (SS), 16 (B) and 2 (A).
        for (auto [idx, grade] : std::initializer_list<std::pair<int, GradeType>>{{1, GradeType::B},
                                                                                  {16, GradeType::B},
                                                                                  {2, GradeType::A},
                                                                                  {3, GradeType::S},
                                                                                  {4, GradeType::SS},
                                                                                  {5, GradeType::SSS},
                                                                                  {6, GradeType::SSS}}) {
            GameData data;
            data.idx = idx;
            data.displayName = "character " + std::to_string(idx);
            data.gradeType = grade;
            characters.push_back(data);
        }
        auto& rows = ValueDatabaseStaticJson::Inst().valueDatas;
        rows.clear();
        // Costs are multiples of the level: row 3 asks 3000 coins and 3 stones for an upgrade, and
        // 15000 and 15 for the Trans costs. Fields not named here, such as the equipment costs,
        // keep their defaults until a derived fixture sets them.
        for (int k = 1; k <= 60; ++k)
            rows.push_back({.level = k,
                            .maxExp = 100,
                            .characterUpgradeCost = 1000 * k,
                            .characterUpgradeCostStone = k,
                            .characterTransCost = 5000 * k,
                            .characterTransCostStone = 5 * k});
        auto& equipments = ItemDatabaseResoucesLoad::Inst().equipments;
        equipments.clear();
        for (int idx = 1; idx <= 10; ++idx) {
            EquipmentData piece;
            piece.idx = idx;
            piece.displayName = "piece " + std::to_string(idx);
            // Integer division pairs the pieces: 1 and 2 give grade value 0, 3 and 4 give 1, and 9
            // and 10 give 4.
            piece.gradeType = static_cast<GradeType>((idx - 1) / 2);
            equipments.push_back(piece);
        }
        LotDatabaseStaticJson& lots = LotDatabaseStaticJson::Inst();
        // The entries are running upper bounds, not shares, so they must ascend and end at 100.
        // Here the grades get 50, 45, 4 and 1 percent; a leading 0, as in the legend tables,
        // leaves the lowest grade no share.
        lots.normalLotGradePercents = {50, 95, 99, 100};
        lots.rareLotGradePercents = {10, 50, 90, 99.5f, 100};
        lots.legendLotGradePercents = {0, 15, 50, 90, 100};
        lots.legendEquipmentLotGradePercents = {0, 10, 50, 85, 100};
    }
    void TearDown() override {
        CharacterDatabaseStaticJson::ResetInstance();
        ValueDatabaseStaticJson::ResetInstance();
        ItemDatabaseResoucesLoad::ResetInstance();
        LotDatabaseStaticJson::ResetInstance();
        LocalizationDataTable::ResetInstance();  // rows a test added
        PlayerFixture::TearDown();
    }

    UserCharacterDatabase& roster() { return UserCharacterDatabase::Inst(); }
    UserInfoDatabase& info() { return UserInfoDatabase::Inst(); }
    UserInventoryDatabase& inventory() { return UserInventoryDatabase::Inst(); }

    Character& Add(int idx) {
        // Saving right after the change is what lets Reload find the new character; an unsaved one
        // would be lost.
        Character& added = roster().AddNewCharacter(idx);
        roster().Save();
        return added;
    }
    void Give(MoneyType type, int64_t amount) {
        info().AddMoneyPoint(type, amount);
        info().Save();
    }

    // What is stored, database by database: a refused action leaves it as it was.
    std::map<std::string, std::string> Stored() {
        // The instances are created before the preferences are read, so a database first touched
        // by the tested action does not make two snapshots differ by its creation alone.
        UserInfoDatabase::Inst();
        UserCharacterDatabase::Inst();
        UserInventoryDatabase::Inst();
        std::map<std::string, std::string> stored;
        // A key that was never stored reads as an empty string, so every snapshot has the same
        // four keys and can be compared whole.
        for (const char* key : kDatabases)
            stored[key] = prefs().GetString(key).value_or("");
        return stored;
    }
    // The databases as a fresh process would read them back from the store.
    void Reload() {
        // Only the instances are dropped, the preferences stay. References obtained earlier from
        // Inst() or Add must be fetched again afterwards.
        UserInfoDatabase::ResetInstance();
        UserCharacterDatabase::ResetInstance();
        UserInventoryDatabase::ResetInstance();
        UserBattleModeDatabase::ResetInstance();
    }
};

}  // namespace ravenmark
