#pragma once
// Putting a piece of equipment on a character and taking it off again: what the equipment tab's
// unequip pop-up, the character screen's equipment pop-ups and the progression simulator call.
// A piece is worn by at most one character, in one slot; both sides of the link (the
// character's slot and the piece's `equipedCharacterUId`) change together, and the roster and
// then the inventory are saved.
//
//   ActionResult worn = EquipEquipmentOnCharacter(character.uid, 0, piece.uid);  // slots 0, 1, 2
//   if (worn.done()) ...                       // stored at once
//   UnequipEquipmentFromWearer(piece.uid);     // free again
#include <cstdint>
#include <string>

#include "player/ActionResult.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

// The character that wears the piece: the roster entry its `equipedCharacterUId` names, when
// that character lists the piece in a slot. Null for a free piece.
UserCharacterDatabase::UserCharacterData* FindEquipmentWearer(
    const UserInventoryDatabase::UserEquipmentData& piece);

// A piece nobody wears: only a free piece may be put on, dismantled or used as material.
bool IsFreeEquipment(const UserInventoryDatabase::UserEquipmentData& piece);

// Puts the free piece into the character's slot (0 to 2); a piece already in that slot comes
// off first and is free again. Ignored (nothing changes) for an unknown character or piece, a
// slot out of range, or a piece that is worn, by this character or another.
ActionResult EquipEquipmentOnCharacter(const std::string& charUid, int32_t slotNum,
                                       const std::string& equipmentUid);

// Takes the piece off whoever wears it. Ignored for an unknown or free piece. A piece whose
// recorded wearer is gone from the roster, or no longer lists it, is set free and saved.
ActionResult UnequipEquipmentFromWearer(const std::string& equipmentUid);

}  // namespace ravenmark
