/*
 * Builds the desktop's storage paths from the environment on each call, as text only, without
 * creating any folder.
 */
#include "player/PreferencePath.h"

#include <cstdlib>

namespace ravenmark {
namespace {

std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules have relative paths ignored, so such a value falls through to HOME.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives ./.local/share, relative to the working directory.
    return std::string(home && home[0] ? home : ".") + "/.local/share";
}

}  // namespace

std::string DesktopPreferencePath() {
    return DataHome() + "/ravenmark/preferences.json";
}

std::string DesktopSavedGameFolder() {
    return DataHome() + "/ravenmark/cloud";
}

}  // namespace ravenmark
