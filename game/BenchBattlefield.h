#pragma once
// A busy battlefield for measuring the desktop loop: twelve combatants on a background, with
// explosions, bullets, a beam, a chain, kept status visuals, floating damage texts and the
// heads-up gauges, all moving every frame. It stands in for a battle mid-wave until the battle
// controller can stage one; it uses only scene elements, as the battle does.
#include "platform/Engine.h"

namespace ravenmark {

void BuildBenchBattlefield(Engine& engine);

}  // namespace ravenmark
