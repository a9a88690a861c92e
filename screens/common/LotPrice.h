#pragma once
// What a lot costs, as every lot button shows it: each currency or scroll by its icon and the
// amount, thousands apart ("50,000"), side by side in one line.
#include <cstdint>
#include <string>

#include "data/tables/LotDatabaseStaticJson.h"
#include "ui/ViewBuilder.h"

namespace ravenmark {

// "1,000".
std::string GroupedAmount(int64_t value);

// The price of `count` lots, centred at (0, y) in `at`, each line at most `width` wide (a line too
// long for it is drawn smaller); `stacked` puts each currency on a line of its own. The amounts
// are texts named PriceText (the first), PriceText2, ...; the icons PriceIcon, PriceIcon2, ...
void AddLotPrice(const ViewBuilder& at, const LotData& lot, int count, float width, float y, int fontSize,
                 bool stacked = false);

}  // namespace ravenmark
