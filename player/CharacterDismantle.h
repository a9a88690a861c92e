#pragma once
// Dismantling a character: it leaves the roster and gives nothing back.
#include <string>

#include "player/ActionResult.h"

namespace ravenmark {

// Refused for a locked character, then for one placed in any deck (the screen
// asks before opening its confirmation).
ActionResult CheckDismantleCharacter(const std::string& uid);

// The same checks, then the character leaves the roster; its pieces stay in
// the inventory, worn by nobody. The roster is saved, and the inventory too
// when the character wore a piece.
ActionResult DismantleCharacter(const std::string& uid);

}  // namespace ravenmark
