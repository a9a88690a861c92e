#include "platform/desktop/DataHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ravenmark {

std::string DesktopDataHome() {
    namespace fs = std::filesystem;
    fs::path base;
    // A relative XDG_DATA_HOME is invalid by the rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: nowhere to keep the player's data");
    }
    const fs::path folder = base / "ravenmark";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error(folder.string() + ": cannot create the data folder: " + ec.message());
    return folder.string();
}

std::string DesktopPreferencesPath() {
    return (std::filesystem::path(DesktopDataHome()) / "preferences.json").string();
}

}  // namespace ravenmark
