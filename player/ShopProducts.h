#pragma once
// What each shop product grants when it is bought, and the purchase itself once the store has
// approved it. Product ids are compared exactly.
//
//   BuyShopProduct(store, "coin_pack_1", [](PurchaseOutcome outcome) { ... the pop-up ... });
#include <functional>
#include <string>

#include "platform/Purchases.h"

namespace ravenmark {

// Whether the shop sells a product of that id.
bool IsShopProduct(const std::string& productId);

// Grants the product's contents; an id the shop does not sell grants nothing (false).
bool GrantShopProduct(const std::string& productId);

// An approved purchase: the grant, the id recorded as bought, every player database saved.
// An unknown id is recorded all the same.
void CompleteShopPurchase(const std::string& productId);

// Asks the store for the product; an approved purchase completes (CompleteShopPurchase), a
// cancelled or failed one changes nothing. `answered` then hears the outcome.
void BuyShopProduct(PurchaseService& store, const std::string& productId,
                    std::function<void(PurchaseOutcome)> answered);

}  // namespace ravenmark
