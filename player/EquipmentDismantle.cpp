/*
 * Checks that a piece may go, then removes it from the inventory and saves. A worn piece is
 * refused, so no character's slot has to be emptied here.
 */
#include "player/EquipmentDismantle.h"

#include "player/EquipmentWearing.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

ActionResult CheckDismantleEquipment(const std::string& uid) {
    const auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(uid);
    if (!piece) return ActionResult::Ignored();
    if (!IsFreeEquipment(*piece)) return ActionResult::Refused("장착중인 장비는 분해할 수 없습니다.");
    if (piece->isLocked) return ActionResult::Refused("잠금상태의 장비는 분해할 수 없습니다.");
    return ActionResult::Done();
}

ActionResult DismantleEquipment(const std::string& uid) {
    // Checked again, as the piece may have been put on or locked since the screen asked.
    ActionResult check = CheckDismantleEquipment(uid);
    if (!check.done()) return check;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    inventory.RemoveEquipment(uid);
    inventory.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
