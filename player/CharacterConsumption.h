#pragma once
// Using characters up: as upgrade or transcendence material, or by dismantling.
#include <string>
#include <vector>

#include "player/UserCharacterDatabase.h"

namespace ravenmark {

// A locked character and one placed in any deck are never used up.
bool IsConsumableCharacter(const UserCharacterDatabase::UserCharacterData& character);

// Removes each character from the roster; the pieces it wore stay in the
// inventory, worn by nobody. True when any of them wore a piece: the inventory
// changed too and must be saved with the roster.
bool ConsumeCharacters(const std::vector<std::string>& uids);

// Saves the roster, then the inventory when `inventoryChanged`.
void SaveConsumption(bool inventoryChanged);

}  // namespace ravenmark
