#pragma once
#include <string>

namespace ravenmark {

// The interface text of a localization key in the player's language (the key itself when the
// table has no text for it), for texts a screen writes after start-up.
std::string Localize(const std::string& key);

}  // namespace ravenmark
