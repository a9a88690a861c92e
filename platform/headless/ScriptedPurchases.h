#pragma once
// A store whose answers a test gives: every request waits until Answer() settles the oldest.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Purchases.h"

namespace ravenmark {

class ScriptedPurchases final : public PurchaseService {
  public:
    std::vector<std::string> requested;  // every product asked for, in order

    void Request(const std::string& productId, std::function<void(PurchaseOutcome)> done) override {
        requested.push_back(productId);
        pending_.push_back(std::move(done));
    }

    size_t pending() const { return pending_.size(); }

    // Settles the oldest waiting request; false when none waits.
    bool Answer(PurchaseOutcome outcome) {
        if (pending_.empty()) return false;
        auto done = std::move(pending_.front());
        pending_.pop_front();
        if (done) done(outcome);
        return true;
    }

  private:
    std::deque<std::function<void(PurchaseOutcome)>> pending_;
};

}  // namespace ravenmark
