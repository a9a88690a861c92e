#pragma once
// Buying relic lots on the relic screen. A lot draws one relic uniformly from the relic table
// and adds a copy, up to Max_Relic_Count copies of one relic; more copies make its bonuses larger.
//
//   if (GetRemainingRelicCount() == 0) ...           // nothing left to gain
//   LotResult result = BuyRelicLot(*LotDatabaseStaticJson::Inst().FindLot("RelicLotByScroll"), 1,
//                                  Engine::Current().random());
#include <cstdint>

#include "data/tables/LotDatabaseStaticJson.h"
#include "platform/Random.h"
#include "player/LotPurchase.h"

namespace ravenmark {

// The most copies of one relic that a lot gives.
inline constexpr int32_t Max_Relic_Count = 11;

// The copies the lots can still give: over every relic definition, Max_Relic_Count less the
// copies held, never below 0 for one relic. Stage drops may give a relic more copies than a lot
// would; such a relic counts 0, and never takes from what the others can still give.
int32_t GetRemainingRelicCount();

// One draw: a relic of the table picked uniformly gains a copy unless it already holds
// Max_Relic_Count or more (GrantRelic). Either way the record (kind Relic, idx drawn, count 1,
// drop 100 %) is returned, so a full relic still shows in the result. Null for an empty table.
DropLootRef PurchaseRelic(RandomSource& random);

// 0. A count below 1 is ignored.
// 1. Refused when GetRemainingRelicCount() is 0; it is tested once, before the lot.
// 2. Refused when any price x count is more than the player holds.
// 3. The prices are spent and `count` draws are made (PurchaseRelic).
// 4. The player info and then the inventory are saved.
LotResult BuyRelicLot(const LotData& lot, int32_t count, RandomSource& random);

}  // namespace ravenmark
