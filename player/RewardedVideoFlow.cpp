/*
 * Runs one rewarded video at a time through load, show, reward and reload. Start loads the first
 * video, WatchVideoAds remembers which reward is wanted, and the handlers set in
 * CreateAndLoadRewardedAd carry the rest: earning leads to AdRewardAction, closing loads the next
 * video. Start comes first, since it initializes the service.
 */
#include "player/RewardedVideoFlow.h"

#include <utility>

#include "platform/Engine.h"

namespace ravenmark {

RewardedVideoFlow::RewardedVideoFlow(RewardedAdsService& ads, RewardedVideoSettings settings,
                                     RandomSource& random)
    : ads_(ads), settings_(std::move(settings)), random_(random) {}

RewardedVideoFlow::~RewardedVideoFlow() {
    // The handlers capture this flow, and the video is shared, so it may outlive the flow.
    Retire(std::move(rewardedAd));
}

void RewardedVideoFlow::Start() {
    ads_.Initialize(settings_.admobAppId);
    CreateAndLoadRewardedAd();
}

void RewardedVideoFlow::WatchVideoAds(const std::string& uid) {
    // Keeps the wanted reward from changing under a video that is already showing.
    if (curAdShowing) return;
    curWatchingRewardVideoId = uid;
    ShowRewardedAd();
}

void RewardedVideoFlow::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        // Set before Show, so that a failure reported during the call can reset it; set
        // afterwards, it would stay true and block later requests.
        curAdShowing = true;
        rewardedAd->Show();
        return;
    }
    CreateAndLoadRewardedAd();
    curAdShowing = false;
}

void RewardedVideoFlow::AdRewardAction() {
    // The doubled battle result is left to the callback; other ids go through
    // GrantFreeVideoReward.
    if (curWatchingRewardVideoId == kResultRewardX2) {
        if (onResultRewardX2) onResultRewardX2();
        return;
    }
    const FreeVideoReward reward = GrantFreeVideoReward(curWatchingRewardVideoId, random_);
    if (reward.kind == FreeVideoReward::Kind::None) {
        Log("watched video grants no reward: '" + curWatchingRewardVideoId + "'");
        return;
    }
    if (onFreeRewardGranted) onFreeRewardGranted(reward);
}

// The handlers of a replaced video are cleared: a late answer of a video the flow no longer
// holds (a load finishing after a newer load began) reaches nothing.
void RewardedVideoFlow::Retire(std::shared_ptr<RewardedAd> ad) {
    if (ad) ad->events = {};
}

void RewardedVideoFlow::CreateAndLoadRewardedAd() {
    Retire(std::move(rewardedAd));
    rewardedAd = ads_.CreateRewardedAd(settings_.admobVideoId);
    // Without a video the flow stays idle until the next press, which tries again.
    if (!rewardedAd) return;
    RewardedAdEvents& events = rewardedAd->events;
    events.onAdLoaded = [this] { Log("rewarded video loaded"); };
    // A failed load is not retried here; the next ShowRewardedAd starts a new one.
    events.onAdFailedToLoad = [this](const std::string& error) {
        Log("rewarded video failed to load: " + error);
    };
    events.onAdOpening = [this] { Log("rewarded video opening"); };
    events.onAdFailedToShow = [this](const std::string& error) {
        curAdShowing = false;
        Log("rewarded video failed to show: " + error);
    };
    events.onUserEarnedReward = [this] {
        curAdShowing = false;
        AdRewardAction();
    };
    events.onAdClosed = [this] {
        curAdShowing = false;
        CreateAndLoadRewardedAd();
    };
    // Called after the handlers are set, so an answer that arrives during the call is still heard.
    rewardedAd->Load({settings_.testDeviceIds, {kRequestKeyword}});
}

void RewardedVideoFlow::Log(const std::string& line) const {
    if (Engine::HasCurrent()) Engine::Current().log().Write(line);
}

}  // namespace ravenmark
