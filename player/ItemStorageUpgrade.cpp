/*
 * Raises the item storage by one level for coins. The top level is tested before the coins are
 * touched, so a refusal there costs nothing.
 */
#include "player/ItemStorageUpgrade.h"

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

int64_t ItemStorageUpgradeCost() {
    return ItemDatabaseResoucesLoad::CalculateMaxItemCountUpgradeCost(
        UserInventoryDatabase::Inst().itemMaxCountLevel);
}

ActionResult UpgradeItemStorage() {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    if (inventory.itemMaxCountLevel >= ItemDatabaseResoucesLoad::Max_ItemCount_Upgrade)
        return ActionResult::Refused("더 이상 강화할 수 없습니다.");
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // The cost depends on the current level, so it is taken before the level rises. A failed
    // payment leaves the level as it was.
    if (!info.UseMoneyPoint(MoneyType::Coin, ItemStorageUpgradeCost()))
        return ActionResult::Refused("재료가 부족하여 진행할 수 없습니다.");
    inventory.itemMaxCountLevel += 1;
    inventory.Save();
    info.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
