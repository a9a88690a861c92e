/*
 * Runs the start-up wiring against the shipped content and checks that the tables are filled.
 * Installing the wiring registers loaders, LoadGameData runs them, and the singletons are then
 * probed with entries that must exist. Since all of this is shared state, the test clears it
 * before and after.
 */
#include <gtest/gtest.h>

#include "data/localization/LocalizationDataTable.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/DataTableWiring.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

TEST(TableWiring, StartUpLoadsTheSixTablesFromTheShippedContent) {
    HeadlessEngine engine;
    DataBaseRoot::Reset();
    UserInfoDatabase::ResetInstance();
    InstallDataTableWiring();
    // A second installation must not register the loaders again, so the count below stays at 6
    // instead of becoming 12.
    InstallDataTableWiring();
    ASSERT_EQ(DataBaseRoot::gameDataLoaders.size(), 6u);
    DataBaseRoot::LoadGameData();
    EXPECT_FALSE(LocalizationDataTable::Inst().localizationList.empty());
    EXPECT_NE(ValueDatabaseStaticJson::Inst().FindOfIdx(100), nullptr);
    for (int idx : {2, 4, 16})
        EXPECT_NE(CharacterDatabaseStaticJson::Inst().FindOfIdx(idx), nullptr) << idx;
    EXPECT_FALSE(ItemDatabaseResoucesLoad::Inst().items.empty());
    EXPECT_EQ(BattleStageDatabaseResourcesLoad::Inst().stageDatas.size(), 6u);
    EXPECT_NE(LotDatabaseStaticJson::Inst().FindLot("RareCharacterLotByStone"), nullptr);
    // Goes through the installed lookup function and not the table, which proves that the wiring
    // and the loaded texts work together in the default language.
    EXPECT_EQ(MainSystem::Steps().findOfKey("Home"), "홈");
    // Undoes the loading, the registration and the lookup function, so tests that run later in the
    // same process start without them.
    DataBaseRoot::Reset();
    DataBaseRoot::gameDataLoaders.clear();
    MainSystem::Steps().findOfKey = nullptr;
    UserInfoDatabase::ResetInstance();
}

}  // namespace
}  // namespace ravenmark
