#pragma once
#include "battle/BattleModeView.h"
#include "platform/Scene.h"

namespace ravenmark {

// Builds the battle screen: the field with six slots a side and its centres,
// the pool of twelve heads-up displays in front of and behind the dimming, the
// counters, the automatic and speed buttons, the used-skill banner, the
// floating-text template and the command panel with its targeting buttons.
// The field lives in the world (camera units); the counters and buttons on the
// interface canvas (1920 x 1080) when one is given.
BattleModeView* BuildBattleScene(Scene& scene, GameObject* canvas = nullptr);

}  // namespace ravenmark
