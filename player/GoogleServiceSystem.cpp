/*
 * Carries sign-in, cloud save and load, leaderboards and achievements from the game to a
 * replaceable GameServices object. A save or load passes through Begin, which stores the caller's
 * callback, then through a chain of asynchronous service calls, and ends in Complete, which hands
 * over the answer. That stored callback doubles as the mark of a request in progress. A load swaps
 * the registered database list for the decoded one only after decoding has succeeded, then saves
 * everything.
 */
#include "player/GoogleServiceSystem.h"

#include "foundation/DataBaseRoot.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/storage/CloudDatabaseList.h"
#include "player/storage/StoredDataError.h"

namespace ravenmark {
namespace {

// The slot starts with the non-mobile implementation, and SetServices puts a fresh one back when
// given null, so Services() has an object to dereference.
std::unique_ptr<GameServices>& ServicesSlot() {
    static std::unique_ptr<GameServices> services = std::make_unique<NotMobileGameServices>();
    return services;
}

void Log(const std::string& line) {
    Engine::Current().log().Write(line);
}

std::string Number(int64_t ticks) {
    return std::to_string(ticks);
}

// A saved game may list a database twice (one written by a game that registered its databases
// again on every start). Saving all writes them in order, so the last copy of a key is what that
// game itself read back; the earlier copies are dropped, or they would write stale data over it,
// and the cool-down set on the first player info would be lost.
std::vector<std::unique_ptr<UserDataBase>> KeepLastOfEachKey(
    std::vector<std::unique_ptr<UserDataBase>> list) {
    std::vector<std::unique_ptr<UserDataBase>> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string key = list[i]->PreferenceKey();
        // Looks for the same key further on in the list: for keys A, B, A the first A is dropped
        // and B, A remain, in their old order.
        bool later = false;
        for (size_t j = i + 1; j < list.size() && !later; ++j)
            later = list[j]->PreferenceKey() == key;
        if (later)
            Log("cloud load: " + key + " is listed twice; the later copy is kept");
        else
            kept.push_back(std::move(list[i]));
    }
    return kept;
}

}  // namespace

// Owns the databases brought in by cloud loads, while DataBaseRoot::userDataBaseList holds plain
// pointers to them. Later loads append here and remove nothing, so pointers taken from an earlier
// load stay valid.
std::vector<std::unique_ptr<UserDataBase>>& CloudLoadedDatabases() {
    static std::vector<std::unique_ptr<UserDataBase>> databases;
    return databases;
}

void GoogleServiceSystem::SetServices(std::unique_ptr<GameServices> services) {
    ServicesSlot() = services ? std::move(services) : std::make_unique<NotMobileGameServices>();
}

GameServices& GoogleServiceSystem::Services() {
    return *ServicesSlot();
}

void GoogleServiceSystem::Tell(const std::string& message) {
    Log(message);
    if (showTextPopup) showTextPopup(message);
}

int64_t GoogleServiceSystem::CurrentScore() {
    return UserBattleModeDatabase::Inst().TotalClearedStageCount();
}

int64_t GoogleServiceSystem::PlayedTimeTicks() {
    // This is the time elapsed since the first start, including the time the game was closed.
    return Engine::Current().clock().Now().ticks - UserInfoDatabase::Inst().firstStartTime.ticks;
}

void GoogleServiceSystem::InitializeLogin() {
    if (Services().IsAvailable()) Services().Initialize();
}

// The callback runs on success alone. A failed sign-in is told to the player instead, and when
// services are unavailable or the player is already signed in the call returns without running it.
void GoogleServiceSystem::LoginGPGS(std::function<void(bool)> loginCallBack) {
    if (!Services().IsAvailable() || Services().IsSignedIn()) return;
    Services().SignIn([callback = std::move(loginCallBack)](bool success) {
        if (!success) {
            Tell(LoginFailedMessage);
            return;
        }
        if (callback) callback(true);
    });
}

void GoogleServiceSystem::LogoutGPGS() {
    if (Services().IsAvailable() && Services().IsSignedIn()) Services().SignOut();
}

void GoogleServiceSystem::Complete(bool success) {
    // The slot is emptied before the callback runs, so the callback may itself start a new save or
    // load; otherwise Begin would refuse it as already in progress. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified state.
    std::function<void(bool)> action = std::move(cloudSaveCompleteAction);
    cloudSaveCompleteAction = nullptr;
    if (action) action(success);
}

// Signed out: the caller hears "failed" at once and a sign-in starts; the request is not retried.
// A request while another is in progress is refused the same way, so every request gets exactly
// one answer.
bool GoogleServiceSystem::Begin(std::function<void(bool)>& nextAction) {
    failureTold_ = false;
    if (!Services().IsSignedIn()) {
        if (nextAction) nextAction(false);
        LoginGPGS(
            [](bool success) { Log(std::string("cloud sign-in: ") + (success ? "signed in" : "failed")); });
        return false;
    }
    if (cloudSaveCompleteAction) {
        Log("cloud save or load already in progress");
        if (nextAction) nextAction(false);
        return false;
    }
    // A missing callback is replaced by one that does nothing, because an empty slot would read as
    // no request in progress.
    cloudSaveCompleteAction = nextAction ? std::move(nextAction) : [](bool) {};
    return true;
}

void GoogleServiceSystem::SaveGameData(std::function<void(bool)> nextAction) {
    if (!Begin(nextAction)) return;
    // The callbacks capture this, so the object must outlive the request. Each path through them
    // ends in Complete, which frees the slot for the next request.
    Services().OpenSavedGame(CloudSaveName, [this](bool opened, SavedGame game) {
        if (!opened) return Complete(false);
        Log("saved game last modified: " + game.lastModified.ToString());
        const int64_t stored = game.playedTimeTicks, current = PlayedTimeTicks();
        // Only logged: the save goes on either way.
        Log((stored > current ? "저장되어있는 게 더 오래했는데 덮어쓰게? : "
                              : "지금 플레이한게 더 길어 정상이다. : ") +
            Number(stored) + " // " + Number(current));
        // The databases are encoded once the saved game has opened, so the upload holds their
        // state at that moment rather than at the call.
        const std::string text = EncodeCloudList(DataBaseRoot::userDataBaseList);
        const std::string description = "Saved game at " + Engine::Current().clock().Now().ToString();
        // The current played time is stored with the data and is what later saves and loads
        // compare against.
        Services().CommitSavedGame(game, std::vector<uint8_t>(text.begin(), text.end()), current, description,
                                   [this](bool committed) { Complete(committed); });
    });
}

void GoogleServiceSystem::LoadGameData(std::function<void(bool)> nextAction) {
    if (!Begin(nextAction)) return;
    Services().OpenSavedGame(CloudSaveName, [this](bool opened, SavedGame game) {
        if (!opened) return Complete(false);
        // As in saving, the comparison is only logged; a shorter stored time does not stop the
        // load.
        const int64_t stored = game.playedTimeTicks, current = PlayedTimeTicks();
        Log((stored < current ? "불러올 거 보다 지금 플레이한 게 더 긴데 불러오게? : "
                              : "불러올 게 오래했어 정상이야. : ") +
            Number(stored) + " // " + Number(current));
        Services().ReadSavedGame(game, [this](bool read, std::vector<uint8_t> payload) {
            if (!read) return Complete(false);
            OnLoaded(payload);
        });
    });
}

void GoogleServiceSystem::OnLoaded(const std::vector<uint8_t>& payload) {
    std::vector<std::unique_ptr<UserDataBase>> loaded;
    UserInfoDatabase* info = nullptr;
    try {
        // Decoding goes into a local list, so on bad data the registered databases stay untouched
        // and the partial result is freed.
        loaded = KeepLastOfEachKey(DecodeCloudList(std::string(payload.begin(), payload.end())));
        for (const auto& database : loaded)
            if (!info) info = dynamic_cast<UserInfoDatabase*>(database.get());
        // Throwing here sends a list without player info down the same failure path as unreadable
        // data; past the try block, info is not null.
        if (!info) throw StoredDataError("cloud list holds no UserInfoDatabase");
    } catch (const std::exception& error) {  // bad data, or memory run out reading it
        Log(std::string("cloud load: ") + error.what());
        Tell(CloudLoadFailedMessage);
        // Set before Complete, so that the callback can already see that the player has been shown
        // a message.
        failureTold_ = true;
        return Complete(false);
    }
    DataBaseRoot::userDataBaseList.clear();
    for (auto& database : loaded) {
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // object itself stays where it is, so info remains valid below.
        DataBaseRoot::userDataBaseList.push_back(database.get());
        CloudLoadedDatabases().push_back(std::move(database));
    }
    // The cool-down must be set before the save that follows, which then stores it together with
    // the loaded data.
    info->SetCloudLoadCoolTime(Engine::Current().clock().Now().AddHours(CloudLoadCoolTimeHours));
    const CommitResult committed = DataBaseRoot::SaveUserDataAll();
    Complete(static_cast<bool>(committed));
}

void GoogleServiceSystem::PostLeaderboardScore(const std::string& id, int64_t point) {
    if (Services().IsAvailable()) Services().PostLeaderboardScore(id, point);
}

void GoogleServiceSystem::ShowLeaderboardUI() {
    if (!Services().IsAvailable()) return;
    if (Services().IsSignedIn()) return Services().ShowLeaderboardUI();
    // When signed out, a successful sign-in posts the current score; the board itself opens on a
    // call made while signed in.
    LoginGPGS([this](bool success) {
        if (success) PostLeaderboardScore(leaderboardId, CurrentScore());
    });
}

void GoogleServiceSystem::ShowAchievementsUI() {
    if (!Services().IsAvailable()) return;
    if (Services().IsSignedIn()) return Services().ShowAchievementsUI();
    // Here a sign-in is merely logged, and the achievements open on a later call.
    LoginGPGS([](bool success) {
        Log(std::string("achievements sign-in: ") + (success ? "signed in" : "failed"));
    });
}

void GoogleServiceSystem::PostAchievementProgress(const std::string& id, double point) {
    if (Services().IsAvailable()) Services().PostAchievementProgress(id, point);
}

}  // namespace ravenmark
