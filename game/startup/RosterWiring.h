#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// The character and summon tabs, placed just above the home frame, and their
// pop-ups (placement, dismantling, lot results and rates) just below the message
// pop-up, so a refusal shows over them.
void BuildRosterScreens(GameObject* canvas);

}  // namespace ravenmark
