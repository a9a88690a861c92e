#pragma once
// Dismantling a piece of equipment: it leaves the inventory and gives nothing back.
#include <string>

#include "player/ActionResult.h"

namespace ravenmark {

// Refused for a worn piece, then for a locked one (the screen asks before opening its
// confirmation). Ignored for a uid the inventory does not hold.
ActionResult CheckDismantleEquipment(const std::string& uid);

// The same checks, then the piece leaves the inventory, which is saved.
ActionResult DismantleEquipment(const std::string& uid);

}  // namespace ravenmark
