#pragma once
// Where the player's data lives on a desktop: $XDG_DATA_HOME/ravenmark, or
// ~/.local/share/ravenmark when that is not set (the XDG base directory rules).
#include <string>

namespace ravenmark {

// The folder, created if missing; throws std::runtime_error when there is no home to put it in
// or it cannot be created.
std::string DesktopDataHome();
std::string DesktopPreferencesPath();

}  // namespace ravenmark
