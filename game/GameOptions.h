#pragma once
// The command line of the `ravenmark` program.
#include <cstdint>
#include <optional>
#include <string>

namespace ravenmark {

struct GameOptions {
    bool help = false;
    bool headless = false;
    bool bench = false;
    bool debug = false;      // the debug read-out in the corner
    std::string screenshot;  // write the last frame here, drawing offscreen
    int frames = 0;          // frames to run before the screenshot (or of the benchmark)
    std::string input;       // a script of timed clicks and keys
    std::string battle;      // MODE:STAGE
    std::string replay;      // a battle record to play back on screen
    std::string font;
    // The folder of the player's data. Empty: the desktop's own for play, a scratch folder for
    // --screenshot, --bench and --headless, so those never touch the player's save.
    std::string dataHome;
    // The seed of the game's random source (summons, lots, battle seeds); 0: one from the system.
    // Scripted runs name one so that every draw, and so every click after it, repeats.
    uint64_t seed = 0;

    // The frames a --screenshot, --bench or --headless run takes.
    int FramesToRun() const;
};

// Why a screenshot cannot be written to `path` ("" when it can): checked before any frame runs.
std::string ScreenshotPathProblem(const std::string& path);

// Reads the arguments; on a mistake returns nothing and sets `error` to say which.
std::optional<GameOptions> ParseGameOptions(int argc, char** argv, std::string& error);
const char* GameUsage();

}  // namespace ravenmark
