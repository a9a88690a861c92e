/*
 * Plays out a video's life with two routines on the current Scheduler: Load() starts the delay
 * that sets loaded_, and Show() starts the countdown that sets earned_. Both run under the ad as
 * owner, so StopAll(this) in Close() or the destructor ends them.
 */
#include "platform/localservices/SimulatedRewardedAds.h"

#include <algorithm>

#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace ravenmark {

namespace {

Routine LoadAfter(SimulatedRewardedAd* ad, double seconds, bool* loading, bool* loaded) {
    co_await WaitForSecondsRealtime(seconds);
    *loading = false;
    *loaded = true;
    RaiseAdEvent(ad->events.onAdLoaded);
}

}  // namespace

SimulatedRewardedAd::~SimulatedRewardedAd() {
    if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(this);
}

void SimulatedRewardedAd::Load(const AdRequest&) {
    // A load already running or finished makes this call do nothing, and no event is raised.
    if (loading_ || loaded_) return;
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler) {
        RaiseAdEvent(events.onAdFailedToLoad, std::string("no scheduler"));
        return;
    }
    loading_ = true;
    scheduler->Start(this, LoadAfter(this, timing_.loadSeconds, &loading_, &loaded_));
}

void SimulatedRewardedAd::Show() {
    Scheduler* scheduler = Scheduler::Current();
    if (!loaded_ || showing_ || !scheduler) {
        RaiseAdEvent(events.onAdFailedToShow, std::string("the video is not loaded"));
        return;
    }
    loaded_ = false;  // a video is shown once
    showing_ = true;
    earned_ = false;
    secondsLeft_ = timing_.countdownSeconds;
    RaiseAdEvent(events.onAdOpening);
    // The ad is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda.
    scheduler->Start(this, [](SimulatedRewardedAd* ad) -> Routine {
        // From 5 this waits five times one second, then grants the reward.
        while (ad->secondsLeft_ > 0) {
            co_await WaitForSecondsRealtime(1.0);
            --ad->secondsLeft_;
        }
        ad->earned_ = true;
        RaiseAdEvent(ad->events.onUserEarnedReward);
    }(this));
}

void SimulatedRewardedAd::Close() {
    if (!showing_) return;
    if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(this);
    // StopAll() also ends a load begun during the show; with loading_ left true, Load() would
    // ignore later calls.
    loading_ = false;
    showing_ = false;
    RaiseAdEvent(events.onAdClosed);
}

std::shared_ptr<RewardedAd> SimulatedRewardedAds::CreateRewardedAd(const std::string& adUnitId) {
    // A count of 1 means this list is the last owner. A showing video stays, since Showing() must
    // still find it.
    std::erase_if(ads_, [](const auto& ad) { return ad.use_count() == 1 && !ad->showing(); });
    ads_.push_back(std::make_shared<SimulatedRewardedAd>(adUnitId, timing_));
    return ads_.back();
}

SimulatedRewardedAd* SimulatedRewardedAds::Showing() const {
    auto it = std::find_if(ads_.begin(), ads_.end(), [](const auto& ad) { return ad->showing(); });
    return it == ads_.end() ? nullptr : it->get();
}

}  // namespace ravenmark
