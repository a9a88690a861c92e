#pragma once
// How a stat bonus of equipment or a relic reads: "+12", "-7.5%", "+5%".
#include <string>

#include "foundation/BaseStatModifyer.h"
#include "platform/Math.h"

namespace ravenmark {

// A "+" for an amount of 0 or more (a negative amount shows its own sign), the amount in the
// general number form (up to 7 significant digits: 10.5, 18), and a "%" unless it is Fixed.
std::string ModifierValueText(const BaseStatModifyer& modifier);

// The stat a bonus raises, named in the player's language ("공격력", "Attack").
std::string ModifierStatName(const BaseStatModifyer& modifier);

// The win colour for an amount above 0, the lose colour otherwise.
Color ModifierValueColor(const BaseStatModifyer& modifier);

}  // namespace ravenmark
