#pragma once
// What a lot costs: each of its prices times the number of lots bought, tested together and
// then spent in order, currencies before scrolls.
#include <cstdint>

#include "data/tables/LotDatabaseStaticJson.h"

namespace ravenmark {

// amount x count, or the largest amount when that does not fit in 64 bits: never payable.
int64_t LotPriceOf(int64_t amount, int32_t count);

// Whether the player holds every price x count.
bool CanPayLot(const LotData& lot, int32_t count);

// Spends every price x count; call after CanPayLot.
void PayLot(const LotData& lot, int32_t count);

}  // namespace ravenmark
