#pragma once
#include "platform/Engine.h"

namespace ravenmark {

class BattleModeView;

// Makes the character table's objects combatants with their skills.
void InstallBattleWiring();

// The battle screen, its effect resources and its result screen, in the game's scene.
BattleModeView* BuildBattleSystems(Engine& engine, GameObject* canvas);

}  // namespace ravenmark
