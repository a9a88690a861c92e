#pragma once
#include "battle/BattleModeView.h"
#include "platform/Scene.h"

namespace ravenmark {

// Builds the battle screen: the field with six slots a side and its centres,
// the roots of the heads-up displays in front of and behind the dimming, the
// counters, the automatic and speed buttons and the used-skill banner. The
// field lives in the world (camera units); the counters and buttons on the
// interface canvas (1920 x 1080) when one is given. What only shows the battle
// (the field's display, the command panel) the battle screens add to it.
BattleModeView* BuildBattleScene(Scene& scene, GameObject* canvas = nullptr);

}  // namespace ravenmark
