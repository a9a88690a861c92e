#pragma once
// The game's one link to the game-service platform: sign-in, the cloud save of all player
// databases in one saved game, and the leaderboard.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singletons.h"
#include "foundation/UserDataBase.h"
#include "platform/GameServices.h"

namespace ravenmark {

class GoogleServiceSystem final
    : public ComponentOf<GoogleServiceSystem, SimpleStaticMono<GoogleServiceSystem>> {
  public:
    static constexpr const char* CloudSaveName = "Ravenmarch-HOLLIN";
    static constexpr const char* LoginFailedMessage = "GPGS Login Failed";
    static constexpr const char* CloudLoadFailedMessage = "클라우드 불러오기에 문제가 있습니다.";
    static constexpr double CloudLoadCoolTimeHours = 5.0;

    // The service in use: off mobile by default. The composition root installs another.
    static void SetServices(std::unique_ptr<GameServices> services);
    static GameServices& Services();
    // How the player is told a message (the interface layer's text pop-up); logs when unset.
    static inline std::function<void(const std::string&)> showTextPopup;

    // The completion callback of the save or load in progress, or none.
    std::function<void(bool)> cloudSaveCompleteAction;
    std::string leaderboardId = "ravenmark_cleared_stages";

    void InitializeLogin();
    // Starts the sign-in when on mobile and signed out; `loginCallBack(true)` on success, the
    // failure message otherwise.
    void LoginGPGS(std::function<void(bool)> loginCallBack);
    void LogoutGPGS();

    void SaveGameData(std::function<void(bool)> nextAction);
    void LoadGameData(std::function<void(bool)> nextAction);

    void PostLeaderboardScore(const std::string& id, int64_t point);
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void PostAchievementProgress(const std::string& id, double point);
    static std::string GetCloudSaveName() { return CloudSaveName; }
    // Whether the last failed save or load told the player why itself (a payload that could not
    // be read), so the screen that asked need not say it again.
    bool failureTold() const { return failureTold_; }

    // The leaderboard score: cleared stages over the six battle modes.
    static int64_t CurrentScore();
    // Played time in ticks: now minus the player's first start.
    static int64_t PlayedTimeTicks();

  private:
    // Hands the result to the waiting callback exactly once and clears it first, so a callback
    // that starts the next operation finds the system idle.
    void Complete(bool success);
    bool Begin(std::function<void(bool)>& nextAction);
    void OnLoaded(const std::vector<uint8_t>& payload);
    static void Tell(const std::string& message);

    bool failureTold_ = false;
};

// The databases read by a cloud load. They stay alive for the process: the listing in
// DataBaseRoot::userDataBaseList points at them.
std::vector<std::unique_ptr<UserDataBase>>& CloudLoadedDatabases();

}  // namespace ravenmark
