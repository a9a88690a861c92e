#pragma once
#include <string>

namespace ravenmark {

// Where the desktop keeps the preference file: $XDG_DATA_HOME/ravenmark/preferences.json, or
// ~/.local/share/ravenmark/preferences.json when XDG_DATA_HOME is unset or not absolute.
std::string DesktopPreferencePath();
// The folder the desktop's local game services keep the saved game in, beside the preferences.
std::string DesktopSavedGameFolder();

}  // namespace ravenmark
