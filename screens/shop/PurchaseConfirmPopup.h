#pragma once
// The desktop store's question: the product, its price, and whether to buy it. Buying approves
// the purchase; cancelling (or the back key) cancels it, and nothing is granted.
#include <string>

#include "platform/localservices/ConfirmedPurchases.h"
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

class PurchaseConfirmPopup final
    : public ComponentOf<PurchaseConfirmPopup, BaseViewEscapeStatic<PurchaseConfirmPopup>> {
  public:
    // The store that asks; must outlive the pop-up.
    ConfirmedPurchases* store = nullptr;

    Text* displayText = nullptr;

    // Listens to the store's questions.
    void Attach(ConfirmedPurchases& purchases);
    void OpenFor(const std::string& productId);
    void ButtonBuy();
    void ButtonCancel();
    // Closing without buying cancels the waiting purchase.
    void Close() override;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
