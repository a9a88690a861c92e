#pragma once
// Where the player's data lives on a desktop: $XDG_DATA_HOME/ravenmark, or
// ~/.local/share/ravenmark when that is not set (the XDG base directory rules).
#include <string>

namespace ravenmark {

// The folder, not yet created (the preference store makes it); empty, with `why` saying so,
// when neither variable names a place for it.
std::string DesktopDataHome(std::string& why);
std::string PreferencesPathIn(const std::string& dataHome);

// A fresh, empty data folder for runs that must not touch the player's own data (screenshots,
// benchmarks, the headless start-up), removed with everything in it when this goes.
class ScratchDataHome {
  public:
    ScratchDataHome();
    ~ScratchDataHome();
    ScratchDataHome(const ScratchDataHome&) = delete;
    ScratchDataHome& operator=(const ScratchDataHome&) = delete;

    // Empty when no temporary folder could be made; error() says why.
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

  private:
    std::string path_;
    std::string error_;
};

}  // namespace ravenmark
