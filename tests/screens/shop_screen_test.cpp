// The shop tab in the whole game scene, on scripted services: its entries from the scene
// settings, a free video played through, and purchases the store approves, cancels or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "battle/BattleModeView.h"
#include "data/scenes/SceneSettings.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "platform/headless/ScriptedPurchases.h"
#include "platform/headless/ScriptedRewardedAds.h"
#include "platform/localservices/ConfirmedPurchases.h"
#include "platform/localservices/SimulatedRewardedAds.h"
#include "player/FreeVideoRewards.h"
#include "player/ShopProducts.h"
#include "screens/battle/BattleResultView.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/home/HomeView.h"
#include "screens/shop/PurchaseConfirmPopup.h"
#include "screens/shop/RewardedVideoOverlay.h"
#include "screens/shop/ShopContentItemChild.h"
#include "screens/shop/ShopView.h"
#include "tests/screens/GameSceneFixture.h"
#include "tests/screens/SceneReloadFixture.h"
#include "ui/EscapeSystem.h"
#include "ui/ToggleButtonSystem.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"

namespace ravenmark {
namespace {

// Runs the shop on services that answer only when the test tells them to, so each step between a
// press and its result can be checked.
struct ShopScreenTest : GameSceneFixture {
    // Both pointers only observe: the shop's service holder owns the objects once they are handed
    // over. A derived fixture that sets other services must not use these two.
    ScriptedRewardedAds* ads = nullptr;
    ScriptedPurchases* store = nullptr;

    // The services go in before the scene is built.
    ShopScreenTest() {
        auto scriptedAds = std::make_unique<ScriptedRewardedAds>();
        auto scriptedStore = std::make_unique<ScriptedPurchases>();
        // The addresses are taken before the moves below, since a moved-from unique_ptr is null.
        ads = scriptedAds.get();
        store = scriptedStore.get();
        ShopView::SetServices({std::move(scriptedAds), std::move(scriptedStore)});
    }

    ShopView& shop() { return *ShopView::Inst(); }
    void OpenShopTab() { ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber("HomeBottomButtons", 7); }
    // Searches all categories, including those not on display, so a test can fetch an entry before
    // selecting its category. An unknown uid records a failure and gives null. The search compares
    // the current uid, so an entry whose uid was changed is no longer found under its old one.
    ShopContentItemChild* Entry(const std::string& uid) {
        for (auto& entries : shop().categoryEntries)
            for (ShopContentItemChild* entry : entries)
                if (entry->uid == uid) return entry;
        ADD_FAILURE() << "no entry " << uid;
        return nullptr;
    }
    int64_t coins() { return info().GetMoneyPoint(MoneyType::Coin); }
    // The first row of the value table is the base of the free coin reward while no stage is
    // cleared.
    int64_t RowOneCoin() { return ValueDatabaseStaticJson::Inst().valueDatas.front().adventureCoin; }
};

TEST_F(ShopScreenTest, TheTabListsEveryEntryOfTheSettingsInItsCategory) {
    OpenShopTab();
    ASSERT_TRUE(shop().IsActive());
    // Reads the same settings that the scene is built from, so the expected list follows the data
    // and needs no copy here.
    const auto settings = LoadSceneSettings<ShopViewSettings>(engine.resources());
    ASSERT_EQ(shop().categoryViews.size(), settings.categories.size());
    for (size_t c = 0; c < settings.categories.size(); ++c) {
        // Category buttons count from 1 and the vectors from 0, hence the added one.
        shop().ButtonCategorySelect(static_cast<int>(c) + 1);
        for (size_t other = 0; other < settings.categories.size(); ++other)
            EXPECT_EQ(shop().categoryViews[other]->activeSelf(), other == c);
        const auto& entries = settings.categories[c].entries;
        // Stops on a size mismatch, because the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(shop().categoryEntries[c].size(), entries.size());
        for (size_t e = 0; e < entries.size(); ++e) {
            const ShopContentItemChild& entry = *shop().categoryEntries[c][e];
            SCOPED_TRACE(entry.uid);
            EXPECT_EQ(entry.uid, entries[e].uid);
            // Together with the two checks below, this makes each entry exactly one of two things:
            // a video with a known free reward, or a product the shop sells.
            EXPECT_EQ(entry.isVideo, entries[e].isVideo);
            // Every entry offers something the shop can give.
            EXPECT_EQ(entry.isVideo, IsFreeVideoReward(entry.uid));
            EXPECT_EQ(!entry.isVideo, IsShopProduct(entry.uid));
        }
    }
}

TEST_F(ShopScreenTest, TheFreeCoinsShowTheirRangeFromRowOneBeforeAnyStageIsCleared) {
    OpenShopTab();
    shop().ButtonCategorySelect(1);
    // The range runs from 15 to 25 times the base. With a base of 10 the label would read +150 to
    // +250.
    const int64_t c = RowOneCoin();
    EXPECT_EQ(Entry(kCoinFreeReward)->infoText->text,
              "코인 +" + std::to_string(15 * c) + " ~ +" + std::to_string(25 * c));
}

TEST_F(ShopScreenTest, AWatchedVideoGrantsItsCoinsOnceAndAPressWhileItShowsDoesNothing) {
    OpenShopTab();
    ShopContentItemChild* coinEntry = Entry(kCoinFreeReward);
    coinEntry->ButtonPurchase();  // nothing loaded yet: only a new load
    EXPECT_FALSE(shop().videoFlow()->curAdShowing);
    // Only now is there a video to show; the press before this left the flow idle.
    ads->Latest().Loaded();
    coinEntry->ButtonPurchase();
    ASSERT_TRUE(shop().videoFlow()->curAdShowing);
    // Another entry is pressed while the coin video shows. The watched id stays with the coins and
    // the show count stays at 1, so the second press neither takes over the reward nor starts the
    // video again.
    Entry(kStoneFreeReward)->ButtonPurchase();
    EXPECT_EQ(shop().videoFlow()->curWatchingRewardVideoId, kCoinFreeReward);
    EXPECT_EQ(ads->Latest().showCount, 1);

    const auto before = Stored();
    // Earning and closing are separate signals. The reward belongs to the first, so it is checked
    // while the video is still open.
    ads->Latest().Earn();
    // The player starts without coins, so the balance is the size of the grant. The amount is
    // drawn from a range, which is why the label and the pop-up are compared with this value and
    // not with a fixed number.
    const int64_t granted = coins();
    EXPECT_GE(granted, 15 * RowOneCoin());
    EXPECT_LE(granted, 25 * RowOneCoin());
    EXPECT_NE(Stored(), before);  // saved at once
    EXPECT_EQ(HomeView::Inst()->coinText->text, std::to_string(granted));
    SimpleMoneyRewardPopupView* popup = SimpleMoneyRewardPopupView::Inst();
    ASSERT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->displayText->text, "x" + std::to_string(granted));

    ads->Latest().Close();  // the next video loads; closing after the reward grants nothing more
    EXPECT_EQ(coins(), granted);
    // Latest() is asked again each time because closing a video starts a new load; a reference
    // kept from before would mean the finished one.
    ads->Latest().Loaded();
    coinEntry->ButtonPurchase();
    // No Earn() came before this close, so the balance has to stay as it was.
    ads->Latest().Close();  // closed early
    EXPECT_EQ(coins(), granted);
}

TEST_F(ShopScreenTest, OnlyAnApprovedPurchaseGrantsAndAOneTimeProductIsThenMarkedBought) {
    OpenShopTab();
    ShopContentItemChild* x2 = Entry("rewards_x2");
    shop().ButtonCategorySelect(2);
    // Remembered so that the label can be shown to keep its price after a refusal, which means the
    // product is still on sale.
    const std::string price = x2->costText->text;
    const auto before = Stored();

    struct Answer {
        PurchaseOutcome outcome;
        const char* message;
    };
    // Both refusals differ only in their message: storage and price stay the same, and the next
    // round can ask for the same product again.
    for (Answer answer : {Answer{PurchaseOutcome::Cancelled, "구매가 취소되었습니다."},
                          Answer{PurchaseOutcome::Failed, "구매에 실패했습니다."}}) {
        x2->ButtonPurchase();
        // Asserted because a press that never reached the store would leave no request to answer.
        ASSERT_TRUE(store->Answer(answer.outcome));
        EXPECT_EQ(TakeMessage(), answer.message);
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(x2->costText->text, price);
    }

    x2->ButtonPurchase();
    ASSERT_TRUE(store->Answer(PurchaseOutcome::Approved));
    EXPECT_EQ(TakeMessage(), "구매에 성공했습니다.");
    EXPECT_EQ(coins(), 2'000'000);
    EXPECT_EQ(HomeView::Inst()->coinText->text, "2000000");
    EXPECT_TRUE(info().IsPurchasedShopItem("rewards_x2"));
    EXPECT_EQ(x2->costText->text, "구매완료");
    EXPECT_EQ(x2->costText->color, ColorSystem::Inst()->textGrayDisable);

    x2->ButtonPurchase();  // bought for good: the store is not asked again
    // Three requests are the cancelled, the failed and the approved one. The fourth press, on the
    // bought product, adds none and leaves nothing waiting.
    EXPECT_EQ(store->requested.size(), 3u);
    EXPECT_EQ(store->pending(), 0u);

    // A product sold again and again stays on sale.
    ShopContentItemChild* coinPack = Entry("coin_pack_1");
    // Two approvals in a row take the balance from 2,000,000 to 4,000,000, so the first purchase
    // did not close the offer.
    coinPack->ButtonPurchase();
    store->Answer(PurchaseOutcome::Approved);
    coinPack->ButtonPurchase();
    store->Answer(PurchaseOutcome::Approved);
    EXPECT_EQ(coins(), 4'000'000);
}

TEST_F(ShopScreenTest, AnEntryWhoseIdIsNoProductIsRefusedAndTheStoreIsNotAsked) {
    OpenShopTab();
    shop().ButtonCategorySelect(2);
    ShopContentItemChild* entry = Entry("coin_pack_1");
    // The pointer was fetched first, since Entry() could not find the changed entry by its old uid
    // any more.
    entry->uid = "gold_bar";  // a scene setting the content checker would have named
    const std::string price = entry->costText->text;
    const auto before = Stored();
    // Emptied here so that the line found below must come from this press.
    engine.log().Clear();

    entry->ButtonPurchase();
    EXPECT_EQ(TakeMessage(), "판매하지 않는 상품입니다.");
    EXPECT_TRUE(engine.log().Contains("shop entry sells no product: 'gold_bar'"));
    EXPECT_TRUE(store->requested.empty());
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(info().IsPurchasedShopItem("gold_bar"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(entry->costText->text, price);
}

TEST_F(ShopScreenTest, AnElementPackJoinsEverySssCharacterOfItsElementToTheCharacterTabAndTheSave) {
    // Collects the expected characters in table order; the loop further down relies on the
    // purchase adding them in that same order.
    std::vector<int> sssFire;
    for (const GameData& data : CharacterDatabaseStaticJson::Inst().characters)
        if (data.gradeType == GradeType::SSS && data.elementType == ElementType::FIRE)
            sssFire.push_back(data.idx);
    // Without a matching character in the table the comparison loop would pass without checking
    // anything.
    ASSERT_FALSE(sssFire.empty());
    const size_t before = roster().characters.size();
    const std::string storedRoster = Stored()[1];

    OpenShopTab();
    shop().ButtonCategorySelect(2);
    Entry("fire_pack")->ButtonPurchase();
    store->Answer(PurchaseOutcome::Approved);
    EXPECT_EQ(Entry("fire_pack")->costText->text, "구매완료");

    ASSERT_EQ(roster().characters.size(), before + sssFire.size());
    EXPECT_NE(Stored()[1], storedRoster);
    ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber("HomeBottomButtons", 4);  // the character tab
    // Skips the characters owned before the purchase, as new ones join at the end. With 5 owned
    // before, the first added one is at index 5. The iterator is taken only after the roster has
    // grown.
    auto added = std::next(roster().characters.begin(), static_cast<std::ptrdiff_t>(before));
    for (size_t k = 0; k < sssFire.size(); ++k, ++added) {
        EXPECT_EQ(added->idx, sssFire[k]);
        const auto& listed = CharacterInfoView::Inst()->characterSortCombineDatas;
        // Compares the uid of this very copy, not its idx, because the player may already have
        // owned the same character.
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const CharacterCombineData& entry) {
            return entry.userData->uid == added->uid;
        })) << added->uid;
    }
    // The pack carries currency besides its characters.
    EXPECT_EQ(info().GetMoneyPoint(MoneyType::TransStone), 10);
}

TEST_F(ShopScreenTest, TheResultScreensVideoButtonPlaysThroughTheShopsVideo) {
    BattleResultView* result = BattleResultView::Inst();
    // Opens the result screen directly, without playing a battle, since only its video button
    // matters here.
    result->OpenView(*BattleModeView::Inst());
    ASSERT_FALSE(result->videoRewarded);
    // The result screen has no video service of its own: the ad loaded for the shop is the one it
    // plays.
    ads->Latest().Loaded();
    result->ButtonVideoReward();
    ASSERT_TRUE(shop().videoFlow()->curAdShowing);
    // The id tells who asked for the video, and so decides whether the result screen or a free
    // shop entry is rewarded.
    EXPECT_EQ(shop().videoFlow()->curWatchingRewardVideoId, BattleResultView::kVideoRewardIdx);
    ads->Latest().Earn();
    EXPECT_TRUE(result->videoRewarded);
    EXPECT_EQ(result->videoRewardText->text, "Reward Completed");
    EXPECT_EQ(TakeMessage(), "보상을 받았습니다.");
    EXPECT_FALSE(SimpleMoneyRewardPopupView::Inst()->IsActive());  // no free reward in its place
}

// The desktop's stand-ins in the same scene: the store asks on a pop-up, and a video plays on a
// full-screen overlay counting down on the virtual clock.
struct DesktopShopScreenTest : ShopScreenTest {
    // These observe the services in use here. The ads and store pointers of the base belong to the
    // scripted pair, which the constructor below replaces.
    SimulatedRewardedAds* videos = nullptr;
    ConfirmedPurchases* confirmed = nullptr;

    DesktopShopScreenTest() {
        // The base constructor has already set the scripted services; this one runs after it, but
        // still before the scene is built. The timing means one second to load and five seconds to
        // watch.
        auto simulated = std::make_unique<SimulatedRewardedAds>(SimulatedVideoTiming{1.0, 5});
        auto asking = std::make_unique<ConfirmedPurchases>();
        videos = simulated.get();
        confirmed = asking.get();
        ShopView::SetServices({std::move(simulated), std::move(asking)});
    }
    void TearDown() override {
        ShopView::SetServices({});  // the next test's scene gets scripted services again
        ShopScreenTest::TearDown();
    }
    PurchaseConfirmPopup& question() { return *PurchaseConfirmPopup::Inst(); }
    RewardedVideoOverlay& overlay() { return *RewardedVideoOverlay::Inst(); }
};

TEST_F(DesktopShopScreenTest, TheQuestionNamesTheProductAndOnlyBuyingGrantsIt) {
    OpenShopTab();
    ShopContentItemChild* pack = Entry("coin_pack_2");
    const auto before = Stored();

    pack->ButtonPurchase();
    // The question opens within the press; no frame has to run.
    ASSERT_TRUE(question().IsActive());
    EXPECT_EQ(question().displayText->text, "코인 상자\n₩ 12,000\n\n구매하시겠습니까?");
    question().ButtonCancel();
    EXPECT_EQ(TakeMessage(), "구매가 취소되었습니다.");

    pack->ButtonPurchase();
    EscapeSystem::Inst()->OnBackKeyReleased();  // the back key cancels too
    EXPECT_FALSE(question().IsActive());
    EXPECT_EQ(TakeMessage(), "구매가 취소되었습니다.");
    // Compared after both ways of cancelling, so neither the button nor the back key may have
    // written anything.
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(info().IsPurchasedShopItem("coin_pack_2"));

    pack->ButtonPurchase();
    question().ButtonBuy();
    EXPECT_FALSE(question().IsActive());
    EXPECT_EQ(TakeMessage(), "구매에 성공했습니다.");
    EXPECT_EQ(coins(), 15'000'000);
    // The answer also has to release the store, or it would still count as waiting for the player.
    EXPECT_FALSE(confirmed->waiting());
}

TEST_F(DesktopShopScreenTest, TheOverlayCountsDownAndClosingItEarlyGrantsNothing) {
    OpenShopTab();
    // Seventy frames are about 1.17 seconds, a little more than the one second of loading.
    engine.Run(70);  // the first video loads a second after the shop starts
    ShopContentItemChild* coinEntry = Entry(kCoinFreeReward);
    coinEntry->ButtonPurchase();
    // One frame lets the overlay appear and write its first countdown text.
    engine.Run(1);
    ASSERT_TRUE(overlay().IsActive());
    EXPECT_EQ(overlay().countdownText->text, "5초 후 보상");
    // Two seconds of the five pass, so the overlay has 3 left to show.
    engine.Run(120);
    EXPECT_EQ(overlay().secondsText->text, "3");
    EscapeSystem::Inst()->OnBackKeyReleased();  // closed early, by the back key
    // About 6.7 seconds, more than the rest of the video, so a reward still on its way would
    // arrive before the balance is checked. The time also covers loading the next video.
    engine.Run(400);
    EXPECT_FALSE(overlay().IsActive());
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(shop().videoFlow()->curAdShowing);

    coinEntry->ButtonPurchase();  // the next video has loaded meanwhile
    // The five seconds of the video and five frames to spare.
    engine.Run(5 * 60 + 5);
    EXPECT_EQ(overlay().countdownText->text, "보상을 받았습니다");
    // The reward is there before the overlay is closed: it comes with the end of the countdown,
    // not with the button.
    EXPECT_GE(coins(), 15 * RowOneCoin());
    overlay().ButtonClose();
    EXPECT_FALSE(overlay().IsActive());
}

// A language change builds the scene again: the new shop plays through the same services, and
// the old one is gone, so a watched video grants once.
struct ShopReloadTest : SceneReloadFixture {
    SimulatedRewardedAds* videos = nullptr;

    void SetUp() override {
        // The services must be in place before the base builds the scene, or the shop would start
        // on others. They outlive the reload, so the pointer kept here stays good in the new
        // scene.
        auto simulated = std::make_unique<SimulatedRewardedAds>(SimulatedVideoTiming{1.0, 5});
        videos = simulated.get();
        ShopView::SetServices({std::move(simulated), std::make_unique<ConfirmedPurchases>()});
        SceneReloadFixture::SetUp();
    }
    void TearDown() override {
        SceneReloadFixture::TearDown();
        ShopView::SetServices({});
    }
};

TEST_F(ShopReloadTest, AfterAReloadTheNewShopGrantsAWatchedVideoOnce) {
    // Set directly in the live data, so the reload picks it up without going through the settings
    // tab.
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    engine.ReloadScene();
    RunReload();
    ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber("HomeBottomButtons", 7);
    // Time for a video to be loaded for the rebuilt shop.
    engine.Run(70);
    const std::string card = "HomeView/RootView/TabViews/ShopView/RootView/Category1/Entry1/";
    EXPECT_EQ(TextAt(card + "NameText"), "Free coins");
    Press(card + "ButtonPurchase");
    engine.Run(1);
    // Asserted first, so that the overlay checks below speak about a video that is really playing.
    ASSERT_NE(videos->Showing(), nullptr);
    EXPECT_TRUE(RewardedVideoOverlay::Inst()->IsActive());
    EXPECT_EQ(RewardedVideoOverlay::Inst()->countdownText->text, "Reward in 5 s");
    engine.Run(5 * 60 + 5);
    const int64_t coins = UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin);
    EXPECT_GT(coins, 0);
    // The pop-up names one grant and the balance is the sum of all. A second grant, from a shop
    // left over from before the reload, would make the two differ.
    EXPECT_EQ(SimpleMoneyRewardPopupView::Inst()->displayText->text, "x" + std::to_string(coins));
    RewardedVideoOverlay::Inst()->ButtonClose();
    EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), coins);
}

}  // namespace
}  // namespace ravenmark
