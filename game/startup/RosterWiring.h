#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

class HomeView;

// The character and summon tabs in the home screen's tab band, each shown by the tab the
// settings give it, with the home bar's currency refresh after every spend; and their pop-ups
// (placement, dismantling, lot results and rates) just below the message pop-up, so a refusal
// shows over them.
void BuildRosterScreens(GameObject* canvas, HomeView& home);

}  // namespace ravenmark
