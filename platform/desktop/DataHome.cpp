/*
 * Picks the folder for the player's data from the environment, and makes and removes a throwaway
 * folder for runs that need their own.
 */
#include "platform/desktop/DataHome.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ravenmark {

std::string DesktopDataHome(std::string& why) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid by the rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "ravenmark").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "ravenmark").string();
    why = "neither XDG_DATA_HOME nor HOME is set: nowhere to keep the player's data";
    return {};
}

// An empty dataHome gives a bare preferences.json in the working directory, so check for that
// first.
std::string PreferencesPathIn(const std::string& dataHome) {
    return (std::filesystem::path(dataHome) / "preferences.json").string();
}

ScratchDataHome::ScratchDataHome() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "ravenmark-scratch-XXXXXX").string();
    if (ec) pattern = "/tmp/ravenmark-scratch-XXXXXX";
    // mkdtemp writes the chosen name over the X's, in the string's own buffer.
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
    else
        error_ = pattern + ": cannot create a scratch data folder: " + std::strerror(errno);
}

ScratchDataHome::~ScratchDataHome() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace ravenmark
