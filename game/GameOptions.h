#pragma once
// The command line of the `ravenmark` program.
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
    std::string font;
};

// Reads the arguments; on a mistake returns nothing and sets `error` to say which.
std::optional<GameOptions> ParseGameOptions(int argc, char** argv, std::string& error);
const char* GameUsage();

}  // namespace ravenmark
