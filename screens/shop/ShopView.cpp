/*
 * Builds the shop tab from its scene setting and carries requests between the cards, the store and
 * the video player. A card calls Purchase or WatchVideoAds with its uid; the result comes back
 * through OnPurchaseAnswered or OnFreeRewardGranted, which update the money display, open a pop-up
 * and refresh the visible cards. The services live in a function-local static, outside any view,
 * so they survive a scene reload. Start creates the video player, and until then video requests do
 * nothing.
 */
#include "screens/shop/ShopView.h"

#include <algorithm>

#include "data/scenes/SceneSettings.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Engine.h"
#include "platform/headless/ScriptedPurchases.h"
#include "platform/headless/ScriptedRewardedAds.h"
#include "player/ShopProducts.h"
#include "screens/common/RefusalPopup.h"
#include "screens/common/ScreenParts.h"
#include "screens/shop/ShopContentItemChild.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

ShopServices& InstalledServices() {
    static ShopServices services;
    if (!services.ads) services.ads = std::make_unique<ScriptedRewardedAds>();
    if (!services.purchases) services.purchases = std::make_unique<ScriptedPurchases>();
    return services;
}

constexpr float kCategoryBarHeight = 90.0f;

}  // namespace

void ShopView::SetServices(ShopServices services) {
    // Assigning destroys the services held before, so a reference taken earlier from Ads() or
    // Purchases() must not be used after this.
    InstalledServices() = std::move(services);
}

RewardedAdsService& ShopView::Ads() {
    return *InstalledServices().ads;
}

PurchaseService& ShopView::Purchases() {
    return *InstalledServices().purchases;
}

void ShopView::BuildView(ViewBuilder& self) {
    settings_ = LoadSceneSettings<ShopViewSettings>(Engine::Current().resources());
    admobAppId = settings_.admobAppId;
    admobVideoId = settings_.admobVideoId;
    ViewBuilder root = self.Child("RootView").Stretch();
    const float width = style::kCanvasWidth - 160, height = style::kContentHeight - 80;
    const float top = height / 2;

    // The category buttons across the top, then one panel of entry cards per category.
    const int categories = static_cast<int>(settings_.categories.size());
    constexpr float kButtonWidth = 300, kGap = 24;
    // There is one gap fewer than there are buttons: three categories give 3 * 324 - 24 = 948,
    // with button centres at -324, 0 and 324.
    const float barWidth = static_cast<float>(categories) * (kButtonWidth + kGap) - kGap;
    const float panelHeight = height - kCategoryBarHeight - kGap;
    // The lower bound of 1 also protects the divisions by perRow below from a zero in the setting.
    const int perRow = std::clamp(settings_.entriesPerRow, 1, ShopViewSettings::kMaxEntriesPerRow);
    constexpr float kRows = ShopViewSettings::kRowsPerCategory;
    const float cardWidth = (width - static_cast<float>(perRow - 1) * kGap) / static_cast<float>(perRow);
    // Each category has room for a fixed number of rows; the 340 cap keeps cards from stretching
    // when the panel is tall.
    const float cardHeight = std::min(340.0f, (panelHeight - (kRows - 1) * kGap) / kRows);
    for (int c = 0; c < categories; ++c) {
        const ShopCategorySetting& category = settings_.categories[c];
        // Category numbers are 1-based for buttons, object names and curSelectCategoryNum, while
        // the vectors are indexed from 0.
        const int num = c + 1;
        ViewBuilder at =
            root.Child("ButtonCategory" + std::to_string(num))
                .Size(kButtonWidth, kCategoryBarHeight - 10)
                .At(-barWidth / 2 + kButtonWidth / 2 + static_cast<float>(c) * (kButtonWidth + kGap),
                    top - kCategoryBarHeight / 2);
        categoryButtons.push_back(AddSecondaryButton(
            at, [this, num] { ButtonCategorySelect(num); }, category.labelKey));

        ViewBuilder panel = root.Child("Category" + std::to_string(num))
                                .Size(width, panelHeight)
                                .At(0, top - kCategoryBarHeight - kGap - panelHeight / 2);
        // categoryViews, categoryButtons and categoryEntries each gain one element per pass and
        // must stay parallel, because selection uses one index for them.
        categoryViews.push_back(panel.object());
        std::vector<ShopContentItemChild*> entries;
        for (size_t e = 0; e < category.entries.size(); ++e) {
            // Fills row by row: with three cards per row, e = 4 lands in row 1, column 1, the
            // middle of the second row.
            const int row = static_cast<int>(e) / perRow, column = static_cast<int>(e) % perRow;
            const Vector2 centre{
                -width / 2 + cardWidth / 2 + static_cast<float>(column) * (cardWidth + kGap),
                panelHeight / 2 - cardHeight / 2 - static_cast<float>(row) * (cardHeight + kGap)};
            entries.push_back(ShopContentItemChild::Build(panel, "Entry" + std::to_string(e + 1), centre,
                                                          {cardWidth, cardHeight}, category.entries[e]));
        }
        categoryEntries.push_back(std::move(entries));
    }
}

// The handlers are set before the flow starts, so nothing it reports can arrive without a
// receiver.
void ShopView::Start() {
    flow_.flow = std::make_unique<RewardedVideoFlow>(
        Ads(), RewardedVideoSettings{admobAppId, admobVideoId, settings_.testDeviceIds},
        Engine::Current().random());
    flow_.flow->onFreeRewardGranted = [this](const FreeVideoReward& reward) { OnFreeRewardGranted(reward); };
    // The wrapper reads the member when the reward arrives, so the battle result may set or
    // replace its callback after Start; an empty one is skipped.
    flow_.flow->onResultRewardX2 = [this] {
        if (onResultRewardX2) onResultRewardX2();
    };
    flow_.flow->Start();
}

void ShopView::LateStart() {
    ButtonCategorySelect(curSelectCategoryNum);
}

// Selecting the current category again redraws its cards, picking up purchases and progress made
// while another tab was open.
void ShopView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    ButtonCategorySelect(curSelectCategoryNum);
}

void ShopView::ButtonCategorySelect(int num) {
    // A number outside the list leaves the current selection as it was. With no categories at all,
    // every number is refused here.
    if (num < 1 || num > static_cast<int>(categoryViews.size())) return;
    curSelectCategoryNum = num;
    for (size_t c = 0; c < categoryViews.size(); ++c) {
        const bool shown = static_cast<int>(c) + 1 == num;
        categoryViews[c]->SetActive(shown);
        SetTabLook(categoryButtons[c], shown);
    }
    RefreshShownCategory();
}

void ShopView::RefreshShownCategory() {
    // Checked again because the reward and purchase handlers come here directly, without passing
    // through ButtonCategorySelect.
    if (curSelectCategoryNum < 1 || curSelectCategoryNum > static_cast<int>(categoryEntries.size())) return;
    for (ShopContentItemChild* entry : categoryEntries[curSelectCategoryNum - 1])
        entry->Refresh();
}

void ShopView::WatchVideoAds(const std::string& uid) {
    if (flow_.flow) flow_.flow->WatchVideoAds(uid);
}

// Two kinds of answer come out of this call: the returned result goes straight to ShowRefusal,
// while the store's outcome arrives through the callback. The callback captures nothing and looks
// the view up afresh.
void ShopView::Purchase(const std::string& productId) {
    // The answer may come after this view is gone (a scene reload): the purchase completes in
    // the player layer all the same, and only a living shop tells the player.
    ShowRefusal(BuyShopProduct(Purchases(), productId, [](PurchaseOutcome outcome) {
        if (ShopView* view = ShopView::Inst()) view->OnPurchaseAnswered(outcome);
    }));
}

// Returns the first match in category order. The pointer refers into settings_, so it is valid
// only while this view lives and its settings are not reloaded.
const ShopEntrySetting* ShopView::FindEntrySetting(const std::string& uid) const {
    for (const ShopCategorySetting& category : settings_.categories)
        for (const ShopEntrySetting& entry : category.entries)
            if (entry.uid == uid) return &entry;
    return nullptr;
}

void ShopView::OnPurchaseAnswered(PurchaseOutcome outcome) {
    SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
    switch (outcome) {
        case PurchaseOutcome::Approved:
            if (refreshAllMoneys) refreshAllMoneys();
            if (popup) popup->OpenText(kPurchaseSucceeded, true);
            if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayPositivePopupSound(0.7f);
            // Lets a one-time product switch to its purchased look at once.
            RefreshShownCategory();
            break;
        case PurchaseOutcome::Cancelled:
            if (popup) popup->OpenText(kPurchaseCancelled, false);
            break;
        case PurchaseOutcome::Failed:
            if (popup) popup->OpenText(kPurchaseFailed, false);
            break;
    }
}

void ShopView::OnFreeRewardGranted(const FreeVideoReward& reward) {
    if (refreshAllMoneys) refreshAllMoneys();
    if (SimpleMoneyRewardPopupView* popup = SimpleMoneyRewardPopupView::Inst()) {
        const std::string amount = std::to_string(reward.amount);
        // The kind decides which type field is read, and so which overload of Open the pop-up
        // gets.
        if (reward.kind == FreeVideoReward::Kind::Money)
            popup->Open(amount, reward.moneyType);
        else
            popup->Open(amount, reward.scrollType);
    }
    RefreshShownCategory();
}

// Loops bind references to the stored pointers so that the remap rewrites the members themselves,
// not copies.
void ShopView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    for (GameObject*& view : categoryViews)
        remap.Apply(view);
    for (LabeledButton& button : categoryButtons)
        button.RemapReferences(remap);
    for (auto& entries : categoryEntries)
        for (ShopContentItemChild*& entry : entries)
            remap.Apply(entry);
}

}  // namespace ravenmark
