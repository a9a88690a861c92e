/*
 * Stands in for the ad network: where an event changes whether the video is loaded, the flag is
 * set before the event is raised, so a handler asking IsLoaded() sees the new state.
 */
#include "platform/headless/ScriptedRewardedAds.h"

namespace ravenmark {

void ScriptedRewardedAd::Loaded() {
    loaded_ = true;
    RaiseAdEvent(events.onAdLoaded);
}

void ScriptedRewardedAd::FailToLoad(const std::string& error) {
    loaded_ = false;
    RaiseAdEvent(events.onAdFailedToLoad, error);
}

void ScriptedRewardedAd::Opening() {
    RaiseAdEvent(events.onAdOpening);
}

// Leaves loaded_ as it was, so IsLoaded() can still be true afterwards.
void ScriptedRewardedAd::FailToShow(const std::string& error) {
    RaiseAdEvent(events.onAdFailedToShow, error);
}

void ScriptedRewardedAd::Earn() {
    RaiseAdEvent(events.onUserEarnedReward);
}

void ScriptedRewardedAd::Close() {
    loaded_ = false;  // a video is shown once
    RaiseAdEvent(events.onAdClosed);
}

std::shared_ptr<RewardedAd> ScriptedRewardedAds::CreateRewardedAd(const std::string& adUnitId) {
    ads.push_back(std::make_shared<ScriptedRewardedAd>(adUnitId));
    return ads.back();
}

}  // namespace ravenmark
