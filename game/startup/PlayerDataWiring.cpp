/*
 * Fills the start-up's hooks for stored player data. It queues the storage report, the four
 * database loads and two passes over the loaded data, and puts the sign-in into the slot
 * MainSystem calls after the home screen opens. ReportStorage raises a notice, and the listener
 * registered here turns it into text for ShowText, which the sign-in's messages also go through.
 */
#include "game/startup/PlayerDataWiring.h"

#include "foundation/DataBaseRoot.h"
#include "game/startup/MainSystem.h"
#include "game/startup/UnreadableDataMessage.h"
#include "platform/Engine.h"
#include "player/CollectionMissions.h"
#include "player/DatabaseLinks.h"
#include "player/GoogleServiceSystem.h"
#include "player/UnreadableDataNotice.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

void ShowText(const std::string& text, bool positive) {
    // With no pop-up instance the text is dropped, with no error and no retry.
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText(text, positive);
}

// What opening the preference store found, told before the databases load from it: a whole
// store that could not be read (every database then starts from its defaults) and a store that
// cannot be written (the game plays from memory and no save claims to have succeeded).
void ReportStorage() {
    Engine& engine = Engine::Current();
    const StorageState& storage = engine.preferences().storage();
    if (!storage.unreadable.empty()) {
        engine.log().Write(storage.unreadable + "; kept at " + storage.keptAt +
                           ", every database starts from its defaults");
        // wholeStore makes UnreadableDataMessage name only the kept copy, so this key stays out of
        // the pop-up; backupKey is a file here, not an entry in the store.
        UnreadableDataNotice::Raise({.key = "preferences",
                                     .backupKey = storage.keptAt,
                                     .error = storage.unreadable,
                                     .wholeStore = true});
    }
    if (!storage.cannotSave.empty()) {
        engine.log().Write("cannot save, playing from memory: " + storage.cannotSave);
        ShowText("데이터를 저장할 수 없어 진행 상황이 저장되지 않습니다.\n(" + storage.cannotSave + ")",
                 false);
    }
}

}  // namespace

// Call it once: each call appends, so a second one would queue every load and the listener again.
void InstallPlayerDataWiring() {
    DataBaseRoot::userDataLoaders.push_back(ReportStorage);
    DataBaseRoot::userDataLoaders.push_back([] { UserInfoDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserInventoryDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserCharacterDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserBattleModeDatabase::Load(); });
    // Queued behind all four loads; any earlier, it would meet databases not yet read.
    DataBaseRoot::userDataLoaders.push_back([] { ClearBrokenDatabaseLinks(); });
    DataBaseRoot::userDataLoaders.push_back([] { MarkRosterCharactersObtained(); });
    MainSystem::Steps().initializeLogin = [] {
        if (GoogleServiceSystem* services = GoogleServiceSystem::Inst()) services->InitializeLogin();
    };
    GoogleServiceSystem::showTextPopup = [](const std::string& text) { ShowText(text, false); };
    UnreadableDataNotice::Listeners().push_back([](const UnreadableData& notice) {
        // A store of another type casts to null; the empty path then makes the message say 저장소 in
        // place of a file.
        const auto* file = dynamic_cast<const FilePreferences*>(&Engine::Current().preferences());
        ShowText(UnreadableDataMessage(notice, file ? file->path() : std::string()), false);
    });
}

void BuildPlayerSystems(GameObject* systemRoot) {
    systemRoot->CreateChild("GoogleServiceSystem")->AddComponent<GoogleServiceSystem>();
}

}  // namespace ravenmark
