#pragma once
// The rewarded-video service: one application account, rewarded videos made for an ad unit,
// each loaded, then shown once. Every answer is an event of the video, raised on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ravenmark {

struct AdRequest {
    std::vector<std::string> testDeviceIds;
    std::vector<std::string> keywords;
};

// The six events of a rewarded video. A handler may replace the video that raised it: the
// service keeps the video alive until its handler has returned.
struct RewardedAdEvents {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& error)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void(const std::string& error)> onAdFailedToShow;
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
};

// How a service raises an event: through a copy of the handler, so a handler that replaces the
// video's events (or lets go of the video) is safe.
template <typename Handler, typename... Args>
void RaiseAdEvent(const Handler& handler, Args&&... args) {
    Handler copy = handler;
    if (copy) copy(std::forward<Args>(args)...);
}

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;

    RewardedAdEvents events;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows a loaded video; a video that is not loaded fails to show.
    virtual void Show() = 0;
};

class RewardedAdsService {
  public:
    virtual ~RewardedAdsService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace ravenmark
