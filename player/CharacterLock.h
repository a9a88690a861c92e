#pragma once
// A locked character is kept from dismantling and from use as material.
#include <string>

#include "player/ActionResult.h"

namespace ravenmark {

// Flips the character's lock and saves the roster; an unknown uid is ignored.
ActionResult ToggleCharacterLock(const std::string& uid);

}  // namespace ravenmark
