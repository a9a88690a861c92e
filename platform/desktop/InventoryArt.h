#pragma once
// The pictures of what a player collects, drawn without art files (see platform/SpriteNames.h):
// an equipment piece ("Gear:<kind>:<grade>") as a sword, a spear, a shield, an armour, a necklace
// or a ring, its metal or stone in the grade's colour; an item ("Item:<kind>:<grade>") as a
// flask of its potion's colour, a bomb, a charm, a feather or a halo, its cap or glow in the
// grade's colour; a relic ("Relic:<kind>:<colour>") as a stone, a feather, an eye, a cloak, a fang,
// a seal, a crystal, a cup, an arrowhead, a crest or a seed in its colour. Older names
// ("Icons/equipment_<n>", "Icons/item_<n>", "Icons/relic_<n>") are a crest, a flask and a gem, the
// number giving each its own colour.
#include <string_view>

#include "platform/desktop/Painter.h"

namespace ravenmark {

// Draws `name` if it names one of these pictures; false when it does not.
bool DrawInventoryIcon(Painter& p, std::string_view name, const Frame2D& f, Color tint);

}  // namespace ravenmark
