#pragma once
// The game's one rewarded-video player: it keeps a video loaded, shows it when a free reward or
// the battle's doubled reward is asked for, and grants that reward only when the viewer has
// earned it. While a video shows (curAdShowing) every other request is ignored.
//
//   RewardedVideoFlow flow(ads, settings, Engine::Current().random());
//   flow.onResultRewardX2 = [&] { resultView.OnVideoRewarding(); };
//   flow.Start();
//   flow.WatchVideoAds("coin_free_1");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/RewardedAds.h"
#include "player/FreeVideoRewards.h"

namespace ravenmark {

// The account identifiers at the ads service; configured, never built in.
struct RewardedVideoSettings {
    std::string admobAppId;
    std::string admobVideoId;
    std::vector<std::string> testDeviceIds;
};

class RewardedVideoFlow {
  public:
    static constexpr const char* kResultRewardX2 = "result_reward_x2";
    static constexpr const char* kRequestKeyword = "game";

    // `ads` and `random` must outlive the flow.
    RewardedVideoFlow(RewardedAdsService& ads, RewardedVideoSettings settings, RandomSource& random);
    ~RewardedVideoFlow();
    RewardedVideoFlow(const RewardedVideoFlow&) = delete;
    RewardedVideoFlow& operator=(const RewardedVideoFlow&) = delete;

    std::shared_ptr<RewardedAd> rewardedAd;  // the video loaded or loading
    std::string curWatchingRewardVideoId;
    bool curAdShowing = false;

    // Told after a free reward has been granted and saved (its pop-up, the currency display).
    std::function<void(const FreeVideoReward&)> onFreeRewardGranted;
    // The battle result's doubled reward has been earned.
    std::function<void()> onResultRewardX2;

    // Initializes the service with the application id and loads the first video.
    void Start();
    // Shows a video that grants `uid` once earned; nothing while one is showing.
    void WatchVideoAds(const std::string& uid);
    // Shows the loaded video. Without one a new load starts and the press is otherwise ignored.
    void ShowRewardedAd();
    // Grants the reward of curWatchingRewardVideoId.
    void AdRewardAction();

  private:
    void CreateAndLoadRewardedAd();
    void Retire(std::shared_ptr<RewardedAd> ad);
    void Log(const std::string& line) const;

    RewardedAdsService& ads_;
    RewardedVideoSettings settings_;
    RandomSource& random_;
};

}  // namespace ravenmark
