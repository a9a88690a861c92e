#pragma once
// How each kind of loot goes into the player's databases. The loot records are
// the stage tables' (data/stages/DropLootData.h); granting them is the player's.
#include "data/stages/DropLootData.h"

namespace ravenmark {

// Puts the entry into the player's databases: money and scrolls into the
// player info, items, equipment and relics into the inventory, a character
// into the roster. Experience grants nothing here: the battle hands it out to
// each ally itself. The screens that list new records hear of an item,
// character, equipment or relic through DropLootData::onGranted.
void GrantDropLoot(const DropLootData& loot);

}  // namespace ravenmark
