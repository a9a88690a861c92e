#pragma once
#include <functional>
#include <vector>

#include "foundation/UserDataBase.h"
#include "platform/Preferences.h"

namespace ravenmark {

// The static root of all data: the tables, loaded once, and the list of
// loaded player databases, saved together.
class DataBaseRoot {
  public:
    static inline bool IsGameDataLoaded = false;
    static inline std::vector<UserDataBase*> userDataBaseList;

    // The loaders, in loading order. The start-up wiring fills them with the
    // tables (translations, level values, characters, items, stages) and the
    // four player databases; each player database appends itself to
    // userDataBaseList as it loads.
    static inline std::vector<std::function<void()>> gameDataLoaders;
    static inline std::vector<std::function<void()>> userDataLoaders;

    // Loads the tables once. The flag is set before loading, so a failure part
    // way does not lead to a second attempt.
    static void LoadGameData();
    // Loads the player databases. No guard: a second call loads and lists them again.
    static void LoadUserData();
    // Saves every listed database in order, then commits the preference store.
    static CommitResult SaveUserDataAll();

    // A replaced player database is kept alive while the scene that read it may still point at
    // it; each kind registers here how its replaced copies are freed.
    static inline std::vector<std::function<void()>> retiredReleasers;
    // Frees every replaced player database. Only once the scene that could point at them is gone:
    // a scene reload calls it after clearing the old scene, before building the new one.
    static void ReleaseRetiredUserData();

    // Back to the state of a fresh process (tests).
    static void Reset();
};

}  // namespace ravenmark
