#pragma once
// Rewarded videos that do nothing by themselves: a test raises each event of the latest video
// when it chooses (loaded, failed to load, opening, failed to show, earned, closed).
#include <memory>
#include <string>
#include <vector>

#include "platform/RewardedAds.h"

namespace ravenmark {

class ScriptedRewardedAd final : public RewardedAd {
  public:
    explicit ScriptedRewardedAd(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

    std::string adUnitId;
    std::vector<AdRequest> requests;  // every Load, in order
    int showCount = 0;

    void Load(const AdRequest& request) override { requests.push_back(request); }
    bool IsLoaded() const override { return loaded_; }
    void Show() override { ++showCount; }

    // The events, as the service would raise them.
    void Loaded();
    void FailToLoad(const std::string& error = "no fill");
    void Opening();
    void FailToShow(const std::string& error = "show failed");
    void Earn();
    void Close();

  private:
    bool loaded_ = false;
};

class ScriptedRewardedAds final : public RewardedAdsService {
  public:
    std::vector<std::string> initializedAppIds;
    // Every video made, oldest first; each stays alive here.
    std::vector<std::shared_ptr<ScriptedRewardedAd>> ads;

    void Initialize(const std::string& appId) override { initializedAppIds.push_back(appId); }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    ScriptedRewardedAd& Latest() { return *ads.back(); }
};

}  // namespace ravenmark
