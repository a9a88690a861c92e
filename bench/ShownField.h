#pragma once
// A battle scene as the game shows it, for the benchmarks: the presentation services the
// field's display draws with (object pool, colours, sounds), the battle and its display, active.
#include "battle/BattleModeView.h"
#include "platform/headless/HeadlessEngine.h"
#include "screens/battle/BattleFieldDisplay.h"

namespace ravenmark {

struct ShownField {
    BattleModeView* battle = nullptr;
    BattleFieldDisplay* display = nullptr;
};

ShownField BuildShownField(HeadlessEngine& engine);

}  // namespace ravenmark
