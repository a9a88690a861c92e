#pragma once
// A skill's or an item's name and description in the player's language, for the battle's banner
// and panels and the character screen.
#include <string>

#include "battle/behaviours/BaseBehaviour.h"

namespace ravenmark {

// The stem of the behaviour's rows: its own `textKey`, or "Item_<idx>" for an item copy that
// counts a held stack; empty when neither is known.
std::string BehaviourTextKey(const BaseBehaviour& behaviour);
std::string BehaviourName(const BaseBehaviour& behaviour);
std::string BehaviourDescription(const BaseBehaviour& behaviour);

}  // namespace ravenmark
