/*
 * Registers the static table loaders and the translation lookup that the start-up driver runs
 * later; no table is loaded here.
 */
#include "game/startup/DataTableWiring.h"

#include "data/localization/LocalizationDataTable.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "game/startup/MainSystem.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

void InstallDataTableWiring() {
    // Assignment replaces the whole list, so loaders that other wiring appends, such as the one
    // for character icons, must be added after this call.
    DataBaseRoot::gameDataLoaders = {
        [] { LocalizationDataTable::Inst().Load(); },
        [] { ValueDatabaseStaticJson::Inst().Load(); },
        [] { CharacterDatabaseStaticJson::Inst().Load(); },
        [] { ItemDatabaseResoucesLoad::Inst().Load(); },
        [] { BattleStageDatabaseResourcesLoad::Inst().Load(); },
        [] { LotDatabaseStaticJson::Inst().Load(); },
    };
    // The language is read at each lookup, so the user data loaded before Localization decides it.
    MainSystem::Steps().findOfKey = [](const std::string& key) {
        return LocalizationDataTable::Inst().FindOfKey(key, UserInfoDatabase::Inst().language);
    };
}

}  // namespace ravenmark
