#pragma once
#include <functional>

#include "game/startup/MainSystem.h"
#include "platform/Engine.h"

namespace ravenmark {

// Fills the start-up's loaders and steps with the game's tables, databases and screens.
void InstallGameWiring();

// Builds the game's scene: the camera, the interface canvas and the system
// root that carries the start-up driver.
MainSystem* BuildGameScene(Engine& engine);

// Builds the game's scene, then runs `afterBuild` on it, and makes the engine's scene reload
// (Engine::ReloadScene) do both again: start-up then runs anew on the stored data.
MainSystem* StartGameScene(Engine& engine, std::function<void(MainSystem&)> afterBuild = {});

}  // namespace ravenmark
