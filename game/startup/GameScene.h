#pragma once
#include "game/startup/MainSystem.h"
#include "platform/Engine.h"

namespace ravenmark {

// Fills the start-up's loaders and steps with the game's tables, databases and screens.
void InstallGameWiring();

// Builds the game's scene: the camera, the interface canvas and the system
// root that carries the start-up driver.
MainSystem* BuildGameScene(Engine& engine);

}  // namespace ravenmark
