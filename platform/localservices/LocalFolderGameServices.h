#pragma once
// Game services for the desktop, kept in a folder: point it at a synced folder and the saved game
// travels like a cloud save. Each saved game is "<name>.save" with its metadata in
// "<name>.meta.json"; copies a sync tool left beside it ("<name>*.save") are conflicting versions,
// of which the one with the longest played time is opened. Scores go to "leaderboard.json".
// The local player signs in as the game starts. Saved-game answers may come after a moment, as a
// network service's do, so the game's wait for them shows.
#include <map>
#include <string>

#include "platform/GameServices.h"
#include "platform/WallClock.h"

namespace ravenmark {

class LocalFolderGameServices final : public GameServices {
  public:
    // `clock` stamps the last-modified time; it must outlive the services. With `answerSeconds`
    // above 0, each saved-game answer comes that many real seconds later on the current scheduler.
    LocalFolderGameServices(std::string folder, const WallClock& clock, double answerSeconds = 0.0);
    ~LocalFolderGameServices() override;

    bool IsAvailable() const override { return true; }
    void Initialize() override { SignIn({}); }
    bool IsSignedIn() const override { return signedIn_; }
    // The local player always signs in, unless the folder cannot be created.
    void SignIn(std::function<void(bool)> done) override;
    void SignOut() override { signedIn_ = false; }

    void OpenSavedGame(const std::string& name, std::function<void(bool, SavedGame)> done) override;
    void CommitSavedGame(const SavedGame& game, const std::vector<uint8_t>& data, int64_t playedTimeTicks,
                         const std::string& description, std::function<void(bool)> done) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(bool, std::vector<uint8_t>)> done) override;

    // Keeps the best score per leaderboard.
    void PostLeaderboardScore(const std::string& id, int64_t score) override;
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void PostAchievementProgress(const std::string& id, double progress) override;

    std::map<std::string, int64_t> Leaderboard() const;
    const std::string& folder() const { return folder_; }

  private:
    void Answer(std::function<void()> answer);

    std::string folder_;
    const WallClock& clock_;
    double answerSeconds_;
    bool signedIn_ = false;
};

}  // namespace ravenmark
