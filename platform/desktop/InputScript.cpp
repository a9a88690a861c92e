/*
 * Turns the text of an input script into events in frame order, stopping at the first line it
 * cannot read. Load reads the file and passes it to Parse, which checks the words and key names of
 * each line; CheckWithin is a separate step for when the length of the run is known. Errors leave
 * as std::runtime_error, with the source and line in front when they concern a line.
 */
#include "platform/desktop/InputScript.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ravenmark {
namespace {

[[noreturn]] void Fail(const std::string& source, int line, const std::string& why) {
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + why);
}

}  // namespace

SDL_Scancode InputKeyScancode(const std::string& name) {
    std::string key = name;
    // Only the aliases below are matched in lower case; SDL gets the name as written. The unsigned
    // char parameter keeps negative values, which are undefined for it, out of std::tolower.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    if (key == "escape" || key == "esc") return SDL_SCANCODE_ESCAPE;
    if (key == "back") return SDL_SCANCODE_AC_BACK;
    if (key == "f11") return SDL_SCANCODE_F11;
    if (key == "space") return SDL_SCANCODE_SPACE;
    if (key == "return" || key == "enter") return SDL_SCANCODE_RETURN;
    return SDL_GetScancodeFromName(name.c_str());
}

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // The cut comes before any word is read, so a '#' also ends the text of a wait or tap.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        InputEvent e;
        std::string kind;
        if (!(words >> e.frame)) {
            // No number was read: a blank or comment-only line is skipped, anything else is an
            // error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            Fail(source, lineNo, "expected a frame number first");
        }
        if (e.frame < 1) Fail(source, lineNo, "frames count from 1");
        if (!(words >> kind))
            Fail(source, lineNo, "expected click, drag, wheel, key, shot, wait or tap after the frame");
        if (kind == "click") {
            e.kind = InputEvent::Kind::Click;
            if (!(words >> e.x >> e.y)) Fail(source, lineNo, "click needs x and y");
        } else if (kind == "drag") {
            e.kind = InputEvent::Kind::Drag;
            if (!(words >> e.x >> e.y >> e.dx >> e.dy)) Fail(source, lineNo, "drag needs x, y, dx and dy");
        } else if (kind == "wheel") {
            e.kind = InputEvent::Kind::Wheel;
            if (!(words >> e.x >> e.y >> e.dy)) Fail(source, lineNo, "wheel needs x, y and notches");
        } else if (kind == "key") {
            e.kind = InputEvent::Kind::Key;
            if (!(words >> e.key)) Fail(source, lineNo, "key needs a key name");
            if (InputKeyScancode(e.key) == SDL_SCANCODE_UNKNOWN)
                Fail(source, lineNo,
                     "unknown key \"" + e.key + "\" (escape, back, f11, space, return, a letter...)");
        } else if (kind == "shot") {
            e.kind = InputEvent::Kind::Shot;
            if (!(words >> e.key)) Fail(source, lineNo, "shot needs a file name");
        } else if (kind == "wait" || kind == "tap") {
            e.kind = kind == "wait" ? InputEvent::Kind::Wait : InputEvent::Kind::Tap;
            // The text runs to the end of the line with its inner spaces, so "Stage 1" stays
            // whole. If only blanks follow, npos + 1 wraps to 0 in the erase below and the key
            // ends up empty.
            std::getline(words >> std::ws, e.key);
            e.key.erase(e.key.find_last_not_of(" \t\r") + 1);
            if (e.key.empty())
                Fail(source, lineNo, kind + " needs the text to " + (kind == "wait" ? "wait for" : "tap"));
        } else {
            Fail(source, lineNo, "unknown event \"" + kind + "\" (click, drag, wheel, key, shot, wait, tap)");
        }
        std::string extra;
        if (words >> extra) Fail(source, lineNo, "unexpected \"" + extra + "\" at the end of the line");
        e.line = lineNo;
        script.events.push_back(e);
    }
    // Lines may be written in any frame order; a stable sort keeps events of the same frame in
    // script order.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::CheckWithin(int frames, const std::string& source) const {
    for (const InputEvent& e : events)
        if (e.frame > frames)
            Fail(source, e.line,
                 "frame " + std::to_string(e.frame) + " is after the last frame, " + std::to_string(frames) +
                     " (raise --frames)");
}

InputScript InputScript::Load(const std::string& path) {
    // Binary mode can leave a '\r' at the end of a line, which Parse treats as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace ravenmark
