#pragma once
// Buying item lots on the item screen: each lot draws a grade from the lot's table and one item
// of that grade, uniformly.
//
//   const LotData* lot = LotDatabaseStaticJson::Inst().FindLot("NormalItemLot");
//   LotResult result = BuyItemLot(*lot, 10, Engine::Current().random());
#include <cstdint>

#include "data/tables/LotDatabaseStaticJson.h"
#include "platform/Random.h"
#include "player/LotPurchase.h"

namespace ravenmark {

// Whether the storage takes another lot: the stored total is below the limit. It is tested once,
// before the lot, so a lot of several items may end above the limit.
bool CheckAllowLotItem();

// 0. A count below 1 is ignored.
// 1. Refused when the storage is full (the message tells whether it can still be upgraded).
// 2. Refused when any price x count is more than the player holds.
// 3. The prices are spent; each of the `count` lots adds one item (GrantItem) and one record
//    (kind Item, idx won, count 1, drop 100 %).
// 4. The player info and then the inventory are saved.
LotResult BuyItemLot(const LotData& lot, int32_t count, RandomSource& random);

}  // namespace ravenmark
