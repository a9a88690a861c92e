/*
 * Works out and spends what a purchase costs. CanPayLot and PayLot both scale through LotPriceOf,
 * so the sum tested is the sum spent.
 */
#include "player/LotPrice.h"

#include <limits>

#include "player/UserInfoDatabase.h"

namespace ravenmark {

int64_t LotPriceOf(int64_t amount, int32_t count) {
    // Dividing the limit tests for overflow without causing one. For a count of 10, an amount
    // above 922337203685477580 gives the maximum instead of wrapping round. The count must not be
    // 0, which the buying functions ensure by ignoring counts below 1.
    if (amount > 0 && amount > std::numeric_limits<int64_t>::max() / count)
        return std::numeric_limits<int64_t>::max();
    return amount * count;
}

bool CanPayLot(const LotData& lot, int32_t count) {
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    for (const LotMoneyPrice& price : lot.moneyPrices)
        if (info.GetMoneyPoint(price.moneyType) < LotPriceOf(price.amount, count)) return false;
    for (const LotScrollPrice& price : lot.scrollPrices)
        if (info.GetScrollPoint(price.scrollType) < LotPriceOf(price.amount, count)) return false;
    return true;
}

void PayLot(const LotData& lot, int32_t count) {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    for (const LotMoneyPrice& price : lot.moneyPrices)
        info.UseMoneyPoint(price.moneyType, LotPriceOf(price.amount, count));
    for (const LotScrollPrice& price : lot.scrollPrices)
        info.UseScrollPoint(price.scrollType, LotPriceOf(price.amount, count));
}

}  // namespace ravenmark
