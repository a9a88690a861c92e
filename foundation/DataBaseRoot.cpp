/*
 * Runs the registered loaders and releasers in list order, and saves the listed player databases.
 */
#include "foundation/DataBaseRoot.h"

#include "platform/Engine.h"

namespace ravenmark {

void DataBaseRoot::LoadGameData() {
    if (IsGameDataLoaded) return;
    IsGameDataLoaded = true;
    for (const auto& load : gameDataLoaders)
        load();
}

void DataBaseRoot::LoadUserData() {
    for (const auto& load : userDataLoaders)
        load();
}

CommitResult DataBaseRoot::SaveUserDataAll() {
    // Every database saves before the single commit, whose failure is logged and also returned.
    for (UserDataBase* database : userDataBaseList)
        database->Save();
    Engine& engine = Engine::Current();
    CommitResult result = engine.preferences().Commit();
    if (!result) engine.log().Write("save failed: " + result.error);
    return result;
}

void DataBaseRoot::ReleaseRetiredUserData() {
    for (const auto& release : retiredReleasers)
        release();
}

// Registered loaders and releasers stay; the list holds plain pointers, so clearing it frees no
// database.
void DataBaseRoot::Reset() {
    IsGameDataLoaded = false;
    userDataBaseList.clear();
}

}  // namespace ravenmark
