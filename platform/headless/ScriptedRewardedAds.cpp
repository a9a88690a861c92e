#include "platform/headless/ScriptedRewardedAds.h"

namespace ravenmark {

namespace {

// A copy of the handler runs, so one that replaces the video's events is safe.
template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args&&... args) {
    Handler copy = handler;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

void ScriptedRewardedAd::Loaded() {
    loaded_ = true;
    Raise(events.onAdLoaded);
}

void ScriptedRewardedAd::FailToLoad(const std::string& error) {
    loaded_ = false;
    Raise(events.onAdFailedToLoad, error);
}

void ScriptedRewardedAd::Opening() {
    Raise(events.onAdOpening);
}

void ScriptedRewardedAd::FailToShow(const std::string& error) {
    Raise(events.onAdFailedToShow, error);
}

void ScriptedRewardedAd::Earn() {
    Raise(events.onUserEarnedReward);
}

void ScriptedRewardedAd::Close() {
    loaded_ = false;  // a video is shown once
    Raise(events.onAdClosed);
}

std::shared_ptr<RewardedAd> ScriptedRewardedAds::CreateRewardedAd(const std::string& adUnitId) {
    ads.push_back(std::make_shared<ScriptedRewardedAd>(adUnitId));
    return ads.back();
}

}  // namespace ravenmark
