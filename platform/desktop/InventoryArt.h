#pragma once
// The pictures of what a player collects, drawn without art files: an equipment piece
// ("Icons/equipment_<n>") as a crest of a shield and a blade, an item ("Icons/item_<n>") as a
// flask, a relic ("Icons/relic_<n>") as a cut gem; the number gives each its own colour.
#include <string_view>

#include "platform/desktop/Painter.h"

namespace ravenmark {

// Draws `name` if it names one of these pictures; false when it does not.
bool DrawInventoryIcon(Painter& p, std::string_view name, const Frame2D& f, Color tint);

}  // namespace ravenmark
