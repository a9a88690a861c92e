/*
 * Builds the shop tab and ties it to the home and battle result screens through callbacks, in both
 * directions. The callbacks capture nothing and look up the current view when called, so they hold
 * no pointer to a destroyed one, and do nothing if the view is absent.
 */
#include "game/startup/ShopWiring.h"

#include "platform/localservices/ConfirmedPurchases.h"
#include "platform/localservices/SimulatedRewardedAds.h"
#include "screens/battle/BattleResultView.h"
#include "screens/home/HomeView.h"
#include "screens/shop/PurchaseConfirmPopup.h"
#include "screens/shop/RewardedVideoOverlay.h"
#include "screens/shop/ShopView.h"

namespace ravenmark {

void BuildShopScreens(GameObject* canvas, HomeView& home, BattleResultView* result) {
    ShopView* shop = home.tabViewRoot->CreateChild("ShopView")->AddComponent<ShopView>();
    home.AddTabView("ShopView", shop);
    shop->refreshAllMoneys = [] {
        if (HomeView* view = HomeView::Inst()) view->RefreshAllMoneys();
    };
    shop->onResultRewardX2 = [] {
        if (BattleResultView* view = BattleResultView::Inst()) view->OnVideoRewarding();
    };
    // Without a result screen the shop is still built; only the result's route to the video is
    // left unset.
    if (result) {
        result->watchVideoAds = [](const std::string& rewardIdx) {
            if (ShopView* view = ShopView::Inst()) view->WatchVideoAds(rewardIdx);
        };
    }
    // The stand-ins draw in the scene, so screenshots and input scripts see and press them.
    if (auto* ads = dynamic_cast<SimulatedRewardedAds*>(&ShopView::Ads()))
        canvas->CreateChild("RewardedVideoOverlay")->AddComponent<RewardedVideoOverlay>()->ads = ads;
    // The cast gives null for any other purchase service, and then no question pop-up is created.
    if (auto* store = dynamic_cast<ConfirmedPurchases*>(&ShopView::Purchases()))
        canvas->CreateChild("PurchaseConfirmPopup")->AddComponent<PurchaseConfirmPopup>()->Attach(*store);
}

}  // namespace ravenmark
