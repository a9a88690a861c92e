#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

class BattleResultView;
class HomeView;

// Builds the shop tab and links it to the currency bar and the battle result's doubled reward;
// with the desktop's stand-in services, also the video overlay and the purchase question.
void BuildShopScreens(GameObject* canvas, HomeView& home, BattleResultView* result);

}  // namespace ravenmark
