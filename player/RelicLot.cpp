/*
 * Sells relic draws that stop adding copies once a relic is full. BuyRelicLot refuses only when no
 * relic can gain a copy; otherwise it pays for the full count and lets PurchaseRelic settle each
 * draw. A draw that lands on a full relic is still paid for.
 */
#include "player/RelicLot.h"

#include <algorithm>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/GrantNotice.h"
#include "player/LotPrice.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

int32_t GetRemainingRelicCount() {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    int32_t remaining = 0;
    for (const RelicData& relic : ItemDatabaseResoucesLoad::Inst().relics) {
        const auto* held = inventory.FindRelicData(relic.idx);
        // A relic not held adds 11, one with 4 copies adds 7, and one with 13 adds 0 rather than
        // -2.
        remaining += std::max(0, Max_Relic_Count - (held ? held->count : 0));
    }
    return remaining;
}

DropLootRef PurchaseRelic(RandomSource& random) {
    const std::vector<RelicData>& relics = ItemDatabaseResoucesLoad::Inst().relics;
    if (relics.empty()) return nullptr;
    const int32_t idx = relics[random.Range(0, static_cast<int>(relics.size()))].idx;
    // The count is looked up afresh for each draw, so copies won earlier in the same purchase
    // matter. From 10 copies, the first hit makes 11 and a second adds nothing.
    const auto* held = UserInventoryDatabase::Inst().FindRelicData(idx);
    if (!held || held->count < Max_Relic_Count) GrantRelic(idx, 1);
    auto record = std::make_shared<RelicDropLootData>();
    record->idx = idx;
    record->count = 1;
    record->dropPercentage = 100.0f;
    return record;
}

LotResult BuyRelicLot(const LotData& lot, int32_t count, RandomSource& random) {
    if (count < 1) return {ActionResult::Ignored(), {}};
    // An empty relic table also sums to 0, so it is refused here before payment and
    // PurchaseRelic's null never enters the records.
    if (GetRemainingRelicCount() == 0)
        return {ActionResult::Refused("더이상 획득할 수 있는 유물이 없습니다."), {}};
    if (!CanPayLot(lot, count)) return {ActionResult::Refused("재료가 부족하여 구매할 수 없습니다."), {}};

    PayLot(lot, count);
    LotResult result;
    for (int32_t draw = 0; draw < count; ++draw)
        result.records.push_back(PurchaseRelic(random));
    UserInfoDatabase::Inst().Save();
    UserInventoryDatabase::Inst().Save();
    return result;
}

}  // namespace ravenmark
