/*
 * Asks the player before a purchase goes on. Attach must run first: it keeps the store and sets
 * the callback that opens this pop-up with the product's name and price. The buy button approves
 * the waiting purchase, while Close cancels it.
 */
#include "screens/shop/PurchaseConfirmPopup.h"

#include "screens/shop/ShopView.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void PurchaseConfirmPopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 520);
    Text* title = panel.Child("Title").Size(820, 70).At(0, 200).AddText("ui_purchase_title", 40);
    title->color = widget_style::kTitleColor;
    displayText = panel.Child("DisplayText").Size(820, 240).At(0, 30).AddText("", 38);
    displayText->color = widget_style::kBodyColor;
    AddPrimaryButton(
        panel.Child("ButtonBuy").Size(260, 90).At(-160, -190), [this] { ButtonBuy(); }, "ui_purchase_buy");
    AddSecondaryButton(
        panel.Child("ButtonCancel").Size(260, 90).At(160, -190), [this] { ButtonCancel(); }, "ui_cancel");
}

void PurchaseConfirmPopup::Attach(ConfirmedPurchases& purchases) {
    // Kept as a plain pointer, so the store must outlive its use by the buttons.
    store = &purchases;
    // A question left open by the scene this one replaced is answered: not bought.
    if (purchases.waiting()) purchases.Cancel();
    // Reached through the instance: a question asked after this pop-up is gone finds the next one.
    purchases.onConfirmationNeeded = [](const std::string& productId) {
        if (PurchaseConfirmPopup* popup = PurchaseConfirmPopup::Inst()) popup->OpenFor(productId);
    };
}

void PurchaseConfirmPopup::OpenFor(const std::string& productId) {
    // Without a shop or a matching entry, the question shows the product id and an empty price.
    std::string name = productId, price;
    if (const ShopView* shop = ShopView::Inst())
        if (const ShopEntrySetting* entry = shop->FindEntrySetting(productId)) {
            name = Localize(entry->nameKey);
            price = entry->price;
        }
    displayText->text = FormatText(Localize("ui_purchase_question"), name, price);
    // Moved last among its siblings so that it is drawn over them.
    gameObject()->SetAsLastSibling();
    Open();
}

void PurchaseConfirmPopup::ButtonBuy() {
    // Calls the base Close on purpose: this class's own Close would cancel the purchase before
    // Approve could reach it.
    BaseViewEscapeStatic::Close();
    if (store) store->Approve();
}

void PurchaseConfirmPopup::ButtonCancel() {
    Close();
}

void PurchaseConfirmPopup::Close() {
    BaseViewEscapeStatic::Close();
    if (store) store->Cancel();  // nothing when no purchase waits
}

void PurchaseConfirmPopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(displayText);
}

}  // namespace ravenmark
