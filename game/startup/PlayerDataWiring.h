#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// Registers the report of what opening the preference store found, then the four player database
// loads (in the order info, inventory, character, battle mode), the game-service sign-in step and
// the pop-ups the player data raises.
void InstallPlayerDataWiring();
// The game-service link under the system root.
void BuildPlayerSystems(GameObject* systemRoot);

}  // namespace ravenmark
