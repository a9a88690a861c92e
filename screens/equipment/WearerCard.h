#pragma once
// The card of the character who wears a piece, in the unequip pop-ups.
#include "player/UserCharacterDatabase.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

// The grade with the upgrade and transcendence counts, the icon, the frame in the element
// colour, the position badge, "Lv {0}", and the lock and placed marks.
void DrawWearerCard(IconCell& cell, const UserCharacterDatabase::UserCharacterData& character);

}  // namespace ravenmark
