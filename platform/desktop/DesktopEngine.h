#pragma once
// The engine a player runs: preferences in a file under the desktop's data folder, the
// system's clock, randomness seeded by the operating system (or a given seed), and sound through SDL_mixer.
// The front end (DesktopApp) drives it frame by frame.
#include <cstdint>
#include <string>

#include "platform/ContentDirectory.h"
#include "platform/Engine.h"

namespace ravenmark {

struct DesktopServicesOptions {
    std::string dataHome;  // the folder of the player's data; empty: DesktopDataHome()
    std::string contentRoot = BuiltContentDirectory();
    bool sound = true;  // false: sound is remembered but never opened (screenshots, benchmarks)
    uint64_t seed = 0;  // of the random source and the uids; 0: drawn from the system
};

EngineServices MakeDesktopServices(const DesktopServicesOptions& options);

class DesktopEngine final : public Engine {
  public:
    explicit DesktopEngine(const DesktopServicesOptions& options = {});
    // The folder the preferences live in; empty when none could be named (playing from memory).
    const std::string& dataHome() const { return dataHome_; }

  private:
    std::string dataHome_;
};

}  // namespace ravenmark
