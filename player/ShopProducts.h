#pragma once
// What each shop product grants when it is bought, and the purchase itself once the store has
// approved it. Product ids are compared exactly.
//
//   if (ShowRefusal(BuyShopProduct(store, uid, answered))) return;  // not on sale: nothing asked
#include <functional>
#include <string>

#include "platform/Purchases.h"
#include "player/ActionResult.h"

namespace ravenmark {

// Whether the shop sells a product of that id.
bool IsShopProduct(const std::string& productId);

// Grants the product's contents; an id the shop does not sell grants nothing (false).
bool GrantShopProduct(const std::string& productId);

// The refusal of an id the shop does not sell.
inline constexpr const char* kProductNotOnSale = "판매하지 않는 상품입니다.";

// An approved purchase: the grant, the id recorded as bought, every player database saved.
// An id the shop does not sell is refused with a log line: nothing granted, recorded or saved.
ActionResult CompleteShopPurchase(const std::string& productId);

// Asks the store for the product; an approved purchase completes (CompleteShopPurchase), a
// cancelled or failed one changes nothing. `answered` then hears the outcome. An id the shop
// does not sell is refused before the store is asked, so the player never pays for nothing.
ActionResult BuyShopProduct(PurchaseService& store, const std::string& productId,
                            std::function<void(PurchaseOutcome)> answered);

}  // namespace ravenmark
