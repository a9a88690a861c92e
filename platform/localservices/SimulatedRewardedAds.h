#pragma once
// Rewarded videos for the desktop, where no ad network exists: a video "loads" after a short
// delay and, shown, counts down a few seconds of real time. The reward is earned when the count
// reaches zero; closing before that grants nothing. The game draws the showing video (the
// countdown and a close button) from Showing() and closes it with Close().
#include <memory>
#include <string>
#include <vector>

#include "platform/RewardedAds.h"

namespace ravenmark {

struct SimulatedVideoTiming {
    double loadSeconds = 1.0;
    int countdownSeconds = 5;
};

class SimulatedRewardedAd final : public RewardedAd {
  public:
    SimulatedRewardedAd(std::string adUnitId, SimulatedVideoTiming timing)
        : adUnitId(std::move(adUnitId)), timing_(timing) {}
    ~SimulatedRewardedAd() override;

    const std::string adUnitId;

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    bool showing() const { return showing_; }
    bool earned() const { return earned_; }
    // Whole seconds left until the reward; 0 once earned.
    int secondsLeft() const { return secondsLeft_; }
    // The viewer closes the video: it ends, earned or not.
    void Close();

  private:
    SimulatedVideoTiming timing_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool earned_ = false;
    int secondsLeft_ = 0;
};

class SimulatedRewardedAds final : public RewardedAdsService {
  public:
    explicit SimulatedRewardedAds(SimulatedVideoTiming timing = {}) : timing_(timing) {}

    std::string appId;  // as initialized

    void Initialize(const std::string& id) override { appId = id; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // The video on screen, or none.
    SimulatedRewardedAd* Showing() const;

  private:
    SimulatedVideoTiming timing_;
    // Every video still in use, so one is never freed inside its own event or routine: a video
    // the game has let go is freed when the next one is made.
    std::vector<std::shared_ptr<SimulatedRewardedAd>> ads_;
};

}  // namespace ravenmark
