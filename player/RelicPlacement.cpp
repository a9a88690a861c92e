/*
 * Checks a placement request against the deck bounds and the held relics, lets the inventory make
 * the change, then saves it at once. A request that fails the check returns Ignored with neither a
 * change nor a save.
 */
#include "player/RelicPlacement.h"

#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

// Both numbers count from zero, so a value equal to its count is already out.
bool InRange(int32_t deckNum, int32_t slotNum) {
    return deckNum >= 0 && deckNum < UserInventoryDatabase::RelicDeckCount && slotNum >= 0 &&
           slotNum < UserInventoryDatabase::RelicDeckSlotCount;
}

}  // namespace

ActionResult PlaceRelic(int32_t deckNum, int32_t slotNum, int32_t idx) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    if (!InRange(deckNum, slotNum) || !inventory.FindRelicData(idx)) return ActionResult::Ignored();
    inventory.PlacementRelic(deckNum, slotNum, idx);
    inventory.Save();
    return ActionResult::Done();
}

ActionResult UnplaceRelic(int32_t deckNum, int32_t slotNum) {
    if (!InRange(deckNum, slotNum)) return ActionResult::Ignored();
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    inventory.UnplacementRelic(deckNum, slotNum);
    inventory.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
