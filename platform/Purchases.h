#pragma once
// The store: the player is asked to buy a product, and the store answers once, on the main
// thread. Only an approved purchase is paid for.
#include <functional>
#include <string>

namespace ravenmark {

enum class PurchaseOutcome { Approved, Cancelled, Failed };

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;

    // `done` is called exactly once, now or later.
    virtual void Request(const std::string& productId, std::function<void(PurchaseOutcome)> done) = 0;
};

}  // namespace ravenmark
