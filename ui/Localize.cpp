/*
 * Reads the player's language on each call, so later lookups follow a changed setting.
 */
#include "ui/Localize.h"

#include "data/localization/LocalizationDataTable.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

std::string Localize(const std::string& key) {
    return LocalizationDataTable::Inst().FindOfKey(key, UserInfoDatabase::Inst().language);
}

}  // namespace ravenmark
