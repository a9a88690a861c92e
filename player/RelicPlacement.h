#pragma once
// Placing relics into the three relic decks, from the relic screen and the stage screen. A relic
// stands at most once in a deck (it may stand in several decks); there is no minimum.
#include <cstdint>

#include "player/ActionResult.h"

namespace ravenmark {

// Puts the held relic into the slot (0 to 2) of the deck (0 to 2); when it already stands in
// another slot of that deck, the two slots swap. Saves the inventory. Ignored for a deck or slot
// out of range or a relic not held.
ActionResult PlaceRelic(int32_t deckNum, int32_t slotNum, int32_t idx);

// Empties the slot, whatever it held, and saves the inventory. Ignored out of range.
ActionResult UnplaceRelic(int32_t deckNum, int32_t slotNum);

}  // namespace ravenmark
