#pragma once
// The game-service platform: player sign-in, one saved game in the cloud, a leaderboard and
// achievements. Answers come through callbacks on the main thread, one operation at a time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ravenmark {

struct SavedGame {
    std::string name;
    int64_t playedTimeTicks = 0;  // 100 ns units, as the platform's time spans
    std::string description;
    DateTime lastModified;
    std::string handle;  // the implementation's own reference to the copy that was opened
};

class GameServices {
  public:
    virtual ~GameServices() = default;

    // False off mobile: every operation of the game's service link is then skipped.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;

    // Opens (or creates) the saved game; conflicting copies are resolved to the one with the
    // longest played time.
    virtual void OpenSavedGame(const std::string& name, std::function<void(bool, SavedGame)> done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const std::vector<uint8_t>& data,
                                 int64_t playedTimeTicks, const std::string& description,
                                 std::function<void(bool)> done) = 0;
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(bool, std::vector<uint8_t>)> done) = 0;

    virtual void PostLeaderboardScore(const std::string& id, int64_t score) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void PostAchievementProgress(const std::string& id, double progress) = 0;
};

// Off mobile there is no service: nothing is available, nobody signs in, every call does nothing.
class NotMobileGameServices final : public GameServices {
  public:
    bool IsAvailable() const override { return false; }
    void Initialize() override {}
    bool IsSignedIn() const override { return false; }
    void SignIn(std::function<void(bool)>) override {}
    void SignOut() override {}
    void OpenSavedGame(const std::string&, std::function<void(bool, SavedGame)> done) override {
        if (done) done(false, {});
    }
    void CommitSavedGame(const SavedGame&, const std::vector<uint8_t>&, int64_t, const std::string&,
                         std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void ReadSavedGame(const SavedGame&, std::function<void(bool, std::vector<uint8_t>)> done) override {
        if (done) done(false, {});
    }
    void PostLeaderboardScore(const std::string&, int64_t) override {}
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void PostAchievementProgress(const std::string&, double) override {}
};

}  // namespace ravenmark
