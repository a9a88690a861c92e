#pragma once
// A refused action tells the player why in the message pop-up, in its colour.
#include "player/ActionResult.h"

namespace ravenmark {

// Shows the refusal's message; true when the action was refused.
bool ShowRefusal(const ActionResult& result);

}  // namespace ravenmark
