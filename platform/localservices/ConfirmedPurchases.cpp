/*
 * Holds one purchase at a time: Request() parks the callback and asks for confirmation, and
 * Settle() passes it the outcome.
 */
#include "platform/localservices/ConfirmedPurchases.h"

#include <utility>

namespace ravenmark {

void ConfirmedPurchases::Request(const std::string& productId, std::function<void(PurchaseOutcome)> done) {
    if (pending_ || !onConfirmationNeeded) {
        if (done) done(PurchaseOutcome::Failed);
        return;
    }
    productId_ = productId;
    pending_ = std::move(done);
    onConfirmationNeeded(productId_);
}

void ConfirmedPurchases::Settle(PurchaseOutcome outcome) {
    if (!pending_) return;
    // Emptied before the call, so `done` can make a new request.
    auto done = std::move(pending_);
    pending_ = nullptr;
    productId_.clear();
    done(outcome);
}

}  // namespace ravenmark
