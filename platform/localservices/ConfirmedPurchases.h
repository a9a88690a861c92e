#pragma once
// A store for the desktop, where nothing is sold: each request waits for the player to confirm
// it (the game shows the question when onConfirmationNeeded is told) and is approved on
// Approve(), cancelled on Cancel(). One request at a time; with nobody to ask, it fails.
#include <functional>
#include <string>

#include "platform/Purchases.h"

namespace ravenmark {

class ConfirmedPurchases final : public PurchaseService {
  public:
    std::function<void(const std::string& productId)> onConfirmationNeeded;

    void Request(const std::string& productId, std::function<void(PurchaseOutcome)> done) override;

    bool waiting() const { return static_cast<bool>(pending_); }
    const std::string& waitingProductId() const { return productId_; }
    void Approve() { Settle(PurchaseOutcome::Approved); }
    void Cancel() { Settle(PurchaseOutcome::Cancelled); }

  private:
    void Settle(PurchaseOutcome outcome);

    std::string productId_;
    std::function<void(PurchaseOutcome)> pending_;
};

}  // namespace ravenmark
