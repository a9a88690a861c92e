#pragma once
// Grants loot into the player's databases: money and scrolls into the player
// info, items, equipment and relics into the inventory, a character into the
// roster. The screens that list new records hear of an item, character,
// equipment or relic through DropLootData::onGranted.
#include "data/stages/DropLootData.h"

namespace ravenmark {

// The player's databases as the place loot goes.
LootInventory& PlayerLootInventory();

// The record grants itself into PlayerLootInventory().
void GrantDropLoot(const DropLootData& loot);

}  // namespace ravenmark
