#pragma once
// A locked piece of equipment is kept from dismantling and from use as upgrade material.
#include <string>

#include "player/ActionResult.h"

namespace ravenmark {

// Flips the piece's lock and saves the inventory; an unknown uid is ignored.
ActionResult ToggleEquipmentLock(const std::string& uid);

}  // namespace ravenmark
