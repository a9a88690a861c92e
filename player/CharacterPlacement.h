#pragma once
// Placing roster characters into the three decks and taking them out, as the
// character and stage screens do. Deck and slot numbers are 0-based here.
#include <cstdint>
#include <string>

#include "player/ActionResult.h"

namespace ravenmark {

// Refused when another slot of the deck holds a different character of the
// same kind. Otherwise the character takes the slot (one already in the deck
// swaps with the slot's occupant) and the roster is saved. A deck or slot out
// of range, or an unknown uid, is ignored.
ActionResult PlaceCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid);

// Ignored when the character is not in the deck; refused, in the positive
// colour, when it is the deck's only character. Otherwise its slot empties and
// the roster is saved.
ActionResult UnplaceCharacter(int32_t deckNum, const std::string& uid);

}  // namespace ravenmark
