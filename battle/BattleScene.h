#pragma once
#include "battle/BattleModeView.h"
#include "platform/Scene.h"

namespace ravenmark {

// Builds the battle's place: the field with six slots a side and its centres,
// the roots of the heads-up displays in front of and behind the dimming, and
// the root of the battle's interface. The field lives in the world (camera
// units); the interface root on the interface canvas (1920 x 1080) when one is
// given. What only shows the battle (the counters, buttons and banner, the
// field's display, the command panel) the battle screens add to it.
BattleModeView* BuildBattleScene(Scene& scene, GameObject* canvas = nullptr);

}  // namespace ravenmark
