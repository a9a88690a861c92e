/*
 * Flips the lock flag in place through the pointer the inventory returns, so only the save is left
 * to do.
 */
#include "player/EquipmentLock.h"

#include "player/UserInventoryDatabase.h"

namespace ravenmark {

ActionResult ToggleEquipmentLock(const std::string& uid) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    auto* piece = inventory.FindEquipmentData(uid);
    if (!piece) return ActionResult::Ignored();
    piece->isLocked = !piece->isLocked;
    inventory.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
