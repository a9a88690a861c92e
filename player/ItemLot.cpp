/*
 * Sells item draws. BuyItemLot makes its refusals first, on storage, price and pools, so a refused
 * purchase changes nothing. After PayLot each draw turns a random grade into one idx, grants it
 * through GrantItem and records it for the result.
 */
#include "player/ItemLot.h"

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/GradeDraw.h"
#include "player/GrantNotice.h"
#include "player/LotPrice.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

bool CheckAllowLotItem() {
    const UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    // The limit itself counts as full: with room for 10, a total of 9 passes and 10 does not.
    return inventory.GetStoredItemTotalCount() < inventory.GetItemStorageLimit();
}

LotResult BuyItemLot(const LotData& lot, int32_t count, RandomSource& random) {
    if (count < 1) return {ActionResult::Ignored(), {}};
    if (!CheckAllowLotItem()) {
        // A full storage has two messages: at the top level only using items up makes room, below
        // it an upgrade still helps.
        if (UserInventoryDatabase::Inst().itemMaxCountLevel >=
            ItemDatabaseResoucesLoad::Max_ItemCount_Upgrade)
            return {ActionResult::Refused("더 이상 획득 가능한 아이템이 없습니다.\n소모 후에 구매해주세요."),
                    {}};
        return {ActionResult::Refused("더 이상 구매할 수 없습니다.\n최대 보유량을 강화해주세요."), {}};
    }
    if (!CanPayLot(lot, count)) return {ActionResult::Refused("재료가 부족하여 구매할 수 없습니다."), {}};
    if (!LotPoolsCover(lot, count))
        return {ActionResult::Refused("지금은 뽑을 수 있는 대상이 없습니다."), {}};

    // Nothing of the player's has changed up to here, so every refusal has to stay above this
    // line.
    PayLot(lot, count);
    const std::vector<float>& table = *LotDrawTable(lot, count, 0);
    LotResult result;
    for (int32_t draw = 0; draw < count; ++draw) {
        const int grade = GetRandomGrade(table, random);
        const int32_t idx =
            PickWithinGrade(LotPool(GameDataType::Item, static_cast<GradeType>(grade)), random);
        GrantItem(idx, 1);
        auto record = std::make_shared<ItemDropLootData>();
        record->idx = idx;
        record->count = 1;
        record->dropPercentage = 100.0f;
        result.records.push_back(std::move(record));
    }
    // The currencies live in one database and the items in the other, so both are written, once
    // after the last draw.
    UserInfoDatabase::Inst().Save();
    UserInventoryDatabase::Inst().Save();
    return result;
}

}  // namespace ravenmark
