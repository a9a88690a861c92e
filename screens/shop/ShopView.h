#pragma once
// The shop tab: products in categories, each entry a ShopContentItemChild, and the free rewards
// for watching a rewarded video. The view also plays every rewarded video of the game: the
// battle result asks it for the doubled reward. Which entries each category lists is the scene
// setting "GameData/Scenes/ShopView"; what each product grants is the player layer's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/scenes/ShopViewSettings.h"
#include "foundation/ILateStart.h"
#include "platform/Purchases.h"
#include "platform/RewardedAds.h"
#include "player/RewardedVideoFlow.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class ShopContentItemChild;

// The outside services the shop sells and plays through; they outlive every scene.
struct ShopServices {
    std::unique_ptr<RewardedAdsService> ads;
    std::unique_ptr<PurchaseService> purchases;
};

class ShopView final : public ComponentOf<ShopView, ToggleViewBase<ShopView>>, public ILateStart {
  public:
    static constexpr const char* kPurchaseSucceeded = "구매에 성공했습니다.";
    static constexpr const char* kPurchaseCancelled = "구매가 취소되었습니다.";
    static constexpr const char* kPurchaseFailed = "구매에 실패했습니다.";

    // Installed by the composition root before the scene is built. Without one, scripted
    // services stand in: their videos never load and their store never answers by itself.
    static void SetServices(ShopServices services);
    static RewardedAdsService& Ads();
    static PurchaseService& Purchases();

    std::vector<GameObject*> categoryViews;
    std::vector<LabeledButton> categoryButtons;
    std::vector<std::vector<ShopContentItemChild*>> categoryEntries;  // per category, in order
    int curSelectCategoryNum = 1;
    std::string admobAppId;
    std::string admobVideoId;

    // Set by the screens that own these: the currency bar, and the battle result's doubled reward.
    std::function<void()> refreshAllMoneys;
    std::function<void()> onResultRewardX2;

    void ActiveAction() override;
    void LateStart() override;
    void ButtonCategorySelect(int num);
    void RefreshShownCategory();
    // Plays a video that grants `uid` once watched to its end; nothing while one is showing.
    void WatchVideoAds(const std::string& uid);
    // Asks the store for the product; an approved purchase grants, records and saves it. An id
    // the shop does not sell is refused in the message pop-up and the store is not asked.
    void Purchase(const std::string& productId);
    // The entry that offers `uid`, or none.
    const ShopEntrySetting* FindEntrySetting(const std::string& uid) const;
    // The video player: rewardedAd, curWatchingRewardVideoId and curAdShowing. None before Start.
    RewardedVideoFlow* videoFlow() { return flow_.flow.get(); }

    void Start() override;
    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void OnFreeRewardGranted(const FreeVideoReward& reward);
    void OnPurchaseAnswered(PurchaseOutcome outcome);

    // A copy of the view makes a player of its own when it starts.
    struct OwnFlow {
        std::unique_ptr<RewardedVideoFlow> flow;
        OwnFlow() = default;
        OwnFlow(const OwnFlow&) {}
        OwnFlow& operator=(const OwnFlow&) { return *this; }
    };

    ShopViewSettings settings_;
    OwnFlow flow_;
};

}  // namespace ravenmark
