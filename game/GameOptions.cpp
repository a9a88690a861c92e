/*
 * Turns the command line into a GameOptions value or one error message. ParseGameOptions reads the
 * arguments left to right, stops at the first bad one, and checks which options go together only
 * after the last, so their order on the line does not matter. FramesToRun fills in a frame count
 * that was not given, and ScreenshotPathProblem tests an output path on disk, which parsing does
 * not do.
 */
#include "game/GameOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace ravenmark {

// The default frame counts are written out here and computed in FramesToRun, so a change to one
// needs the other.
const char* GameUsage() {
    return "usage: ravenmark [options]\n"
           "\n"
           "Opens the game window. Escape is the back key, F11 switches full screen.\n"
           "\n"
           "  --headless             run the start-up without a window and print what it did; with\n"
           "                         --battle, the battle too\n"
           "  --screenshot OUT.png   draw offscreen, run --frames frames and write the last one as PNG\n"
           "                         (or JPEG for a .jpg or .jpeg name)\n"
           "  --frames N             frames to run for --screenshot, --bench or --headless (default 120,\n"
           "                         600, and 5 for --headless, 120 for --headless --battle)\n"
           "  --input SCRIPT         timed input for --screenshot, one event a line:\n"
           "                           <frame> click <x> <y>        x, y in 1920 x 1080 pixels, y down\n"
           "                           <frame> drag <x> <y> <dx> <dy>\n"
           "                           <frame> wheel <x> <y> <notches>\n"
           "                           <frame> key escape|back|f11|<letter>\n"
           "                           <frame> shot <file.png>      write this frame, log its texts\n"
           "                           <frame> wait <text>          hold until a text on screen has it\n"
           "  --battle MODE:STAGE    open straight into that battle with the current deck (MODE: Adventure,\n"
           "                         MiddleEarth, Boss, Dungeon, SpiritEarth, Devildom; STAGE from 1)\n"
           "  --replay FILE          play a kept battle record back on screen (the records are kept in\n"
           "                         the data folder's battles/), on a player of its own, never the save\n"
           "  --bench                run a busy battlefield (12 combatants and their effects) offscreen\n"
           "                         and print the frame times; with --screenshot, keep its last frame\n"
           "  --font FILE            the font for every text (default: Noto Sans CJK from the system)\n"
           "  --data-home DIR        keep the player's data in DIR (default: $XDG_DATA_HOME/ravenmark);\n"
           "                         without it --screenshot, --bench and --headless use a scratch folder\n"
           "  --seed N               the seed of every random draw (default: one from the system), so a\n"
           "                         scripted run summons, draws and fights the same way each time\n"
           "  --debug                show the start-up time and frame read-out in the bottom-left corner\n"
           "  --help                 this text\n";
}

// A count of 0 means none was given. The bench default is chosen first; then plain --headless gets
// 5, and --headless with --battle gets 120, as does a screenshot run.
int GameOptions::FramesToRun() const {
    if (frames > 0) return frames;
    if (bench) return 600;
    return headless && battle.empty() ? 5 : 120;
}

// Returns the first problem found as a message, or an empty string when there is none. The disk is
// only looked at, so nothing is created.
std::string ScreenshotPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    // Case is ignored: "out/A.PNG" gives ".PNG", then ".png", and passes, while a name with no
    // extension is refused.
    std::string extension = fs::path(path).extension().string();
    // The unsigned char parameter matters: tolower is undefined for a negative char other than
    // EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg")
        return path + ": a screenshot is written as .png, .jpg or .jpeg";
    // A bare "shot.png" has no parent path, so the current folder is tested in its place.
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    std::error_code ec;
    // With an error code the test returns false instead of throwing, so a folder that cannot be
    // examined is reported as missing.
    if (!fs::is_directory(folder, ec)) return folder.string() + ": no such folder for the screenshot";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return folder.string() + ": cannot write the screenshot there: " + std::strerror(errno);
    // A folder may itself be named "x.png" and so pass the extension test.
    if (fs::is_directory(path, ec)) return path + ": is a folder, not a file name for the screenshot";
    return {};
}

std::optional<GameOptions> ParseGameOptions(int argc, char** argv, std::string& error) {
    GameOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. It is taken whatever it looks like: "--input --bench" makes "--bench" the
        // script name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--input") {
            if (!value(o.input)) return std::nullopt;
        } else if (arg == "--battle") {
            if (!value(o.battle)) return std::nullopt;
            // Only the colon is checked here; a mode or stage that does not exist gets through.
            if (o.battle.find(':') == std::string::npos) {
                error = "--battle needs MODE:STAGE, for example Adventure:1";
                return std::nullopt;
            }
        } else if (arg == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (arg == "--font") {
            if (!value(o.font)) return std::nullopt;
        } else if (arg == "--data-home") {
            if (!value(o.dataHome)) return std::nullopt;
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // The whole text has to be used up: "12x" stops at the x and is refused, as are empty
            // text and a number too large for the field.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
            if (ec != std::errc() || end != text.data() + text.size() || o.seed == 0) {
                error = "--seed needs a whole number of at least 1, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return std::nullopt;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.frames);
            // Refusing 0 keeps it free to mean "not given" in FramesToRun.
            if (ec != std::errc() || end != text.data() + text.size() || o.frames < 1) {
                error = "--frames needs a whole number of at least 1, not \"" + text + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(arg) + " (see --help)";
            return std::nullopt;
        }
    }
    if (!o.input.empty() && o.screenshot.empty()) {
        error = "--input needs --screenshot";
        return std::nullopt;
    }
    // --replay with --screenshot is allowed. When --headless is among the clashes its message
    // wins, even if --bench or --battle is there too.
    if (!o.replay.empty() && (o.headless || o.bench || !o.battle.empty())) {
        error = o.headless
                    ? "--replay plays a battle on screen; ravenmark-sim --replay FILE checks one headless"
                    : "--replay plays the recorded battle: it cannot be used with --battle or --bench";
        return std::nullopt;
    }
    if (o.headless && (!o.screenshot.empty() || o.bench)) {
        error = "--headless draws nothing: it cannot be used with --screenshot or --bench";
        return std::nullopt;
    }
    return o;
}

}  // namespace ravenmark
