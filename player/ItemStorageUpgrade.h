#pragma once
// The item storage: its level L (1 to Max_ItemCount_Upgrade) lets the player hold 5 x L + 5 items
// in all, and each level costs coins (CalculateMaxItemCountUpgradeCost).
#include <cstdint>

#include "player/ActionResult.h"

namespace ravenmark {

// The coins that raise the storage from its current level to the next.
int64_t ItemStorageUpgradeCost();

// Refused at the top level, then without the coins. Otherwise the coins are spent, the level
// rises by one, and the inventory and then the player info are saved.
ActionResult UpgradeItemStorage();

}  // namespace ravenmark
