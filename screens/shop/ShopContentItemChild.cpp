/*
 * Builds one shop card from its setting and keeps its texts matched to the player's state. Build
 * copies the setting into the component and lays out the picture, texts and button; Refresh then
 * overwrites the parts that depend on purchases or progress. A press goes to ButtonPurchase, which
 * hands the uid to the ShopView and refreshes the card.
 */
#include "screens/shop/ShopContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "player/FreeVideoRewards.h"
#include "player/UserInfoDatabase.h"
#include "screens/shop/ShopView.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

namespace style = widget_style;

ShopContentItemChild* ShopContentItemChild::Build(const ViewBuilder& parent, const std::string& name,
                                                  Vector2 at, Vector2 size, const ShopEntrySetting& setting) {
    // Positions are offsets from the card's centre, so the left edge is -size.x / 2 and the top is
    // size.y / 2.
    constexpr float kPad = 18.0f, kIcon = 104.0f, kButtonHeight = 76.0f;
    ViewBuilder card = parent.Child(name).Size(size.x, size.y).At(at.x, at.y);
    card.AddImage(style::kPanelSprite, style::kCardColor);
    auto* entry = card.object()->AddComponent<ShopContentItemChild>();
    entry->uid = setting.uid;
    entry->isOnePurchase = setting.isOnePurchase;
    entry->isVideo = setting.isVideo;
    entry->infoKey = setting.infoKey;
    entry->price = setting.price;

    const float top = size.y / 2 - kPad;
    // An interface icon by its name, else the name as a picture (a character figure).
    std::string sprite = setting.icon;
    if (const SpriteSystem* sprites = SpriteSystem::Inst())
        if (std::string icon = sprites->GetUIIcons(setting.icon); !icon.empty()) sprite = icon;
    entry->iconImage = card.Child("Icon")
                           .Size(kIcon, kIcon)
                           .At(-size.x / 2 + kPad + kIcon / 2, top - kIcon / 2)
                           .AddImage(sprite);
    // The name takes what the icon leaves: text starts 18 + 104 + 18 = 140 from the left edge, so
    // a card 500 wide has 500 - 140 - 18 = 342 for it.
    const float textLeft = kPad + kIcon + kPad;
    const float textWidth = size.x - textLeft - kPad;
    entry->nameText = card.Child("NameText")
                          .Size(textWidth, kIcon)
                          .At(-size.x / 2 + textLeft + textWidth / 2, top - kIcon / 2)
                          .AddText(setting.nameKey, 34, TextAnchor::MiddleLeft);
    entry->nameText->color = style::kTitleColor;
    // The contents line gets the height left between icon and button, size.y - 252: a card 340
    // high leaves 88. A card must be higher than 252 for any text to fit.
    const float infoHeight = size.y - 2 * kPad - kIcon - kButtonHeight - 2 * kPad;
    entry->infoText = card.Child("InfoText")
                          .Size(size.x - 2 * kPad, infoHeight)
                          .At(0, top - kIcon - kPad - infoHeight / 2)
                          .AddText(setting.infoKey, 26, TextAnchor::UpperLeft);
    entry->infoText->color = style::kBodyColor;
    ViewBuilder button = card.Child("ButtonPurchase")
                             .Size(size.x - 2 * kPad, kButtonHeight)
                             .At(0, -size.y / 2 + kPad + kButtonHeight / 2);
    auto press = [entry] { entry->ButtonPurchase(); };
    entry->purchaseButton = setting.isVideo ? AddSecondaryButton(button, press, "shop_watch_video")
                                            : AddPrimaryButton(button, press, "");
    // The same Text as the button's label, so writing costText changes the caption on the button.
    entry->costText = entry->purchaseButton.label;
    if (!setting.isVideo) entry->costText->text = setting.price;  // as the store lists it, in every language
    entry->costText->fontSize = 32;
    return entry;
}

void ShopContentItemChild::Refresh() {
    if (isOnePurchase && UserInfoDatabase::Inst().IsPurchasedShopItem(uid)) {
        costText->text = Localize("shop_purchased");
        if (const ColorSystem* colors = ColorSystem::Inst()) {
            costText->color = colors->textGrayDisable;
            purchaseButton.face->color = colors->buttonGrayBackDisable;
        }
        // A bought product needs nothing more, and returning here keeps the code below from
        // touching it.
        return;
    }
    // Only this entry's contents line carries numbers; other entries keep the text Build gave
    // them.
    if (uid == kCoinFreeReward) {
        const CoinRange range = FreeCoinRewardRange();
        infoText->text = FormatText(Localize("shop_info_coin_free_1"), range.low, range.high);
    }
}

void ShopContentItemChild::ButtonPurchase() {
    ShopView* shop = ShopView::Inst();
    if (!shop) return;
    if (isVideo) {
        shop->WatchVideoAds(uid);
    } else if (isOnePurchase && UserInfoDatabase::Inst().IsPurchasedShopItem(uid)) {
        // Bought for good: nothing is sold twice.
    } else {
        shop->Purchase(uid);
    }
    // Runs right after the request, so it shows the state at that moment. A store answer that
    // comes later is shown by ShopView, which refreshes the visible category again.
    Refresh();
}

void ShopContentItemChild::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(iconImage);
    remap.Apply(nameText);
    remap.Apply(infoText);
    purchaseButton.RemapReferences(remap);
    remap.Apply(costText);
}

}  // namespace ravenmark
