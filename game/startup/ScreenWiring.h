#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

class BattleResultView;

// Points the start-up and the result screen at the progression screens.
void InstallScreenWiring();

// The screens' systems under the system root: the character icons, named afresh at every start-up.
void BuildScreenSystems(GameObject* systemRoot);

// Builds the home screen, its tab views and the screens over them under the canvas, and the
// loot name label over everything; links the result screen's buttons to them.
void BuildProgressionScreens(GameObject* canvas, BattleResultView* result);

}  // namespace ravenmark
