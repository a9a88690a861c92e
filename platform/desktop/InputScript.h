#pragma once
// A script of timed input for screenshots and tests, one event a line:
//   <frame> click <x> <y>           press and release at canvas pixel x, y (1920 x 1080, y down)
//   <frame> drag <x> <y> <dx> <dy>  press at x, y, move by dx, dy over a few frames, release
//   <frame> wheel <x> <y> <notches> turn the wheel over x, y (positive: away from the player)
//   <frame> key <name>              press and release a key: escape, back, f11, space, return, or
//                                   a key by its SDL name (a letter, a digit, "Left", "F5", ...)
//   <frame> shot <file>             after the frame is drawn, write it to <file> (PNG) and log
//                                   every text on screen as "name=text"
//   <frame> wait <text>             hold the script until a text on screen contains <text>;
//                                   the events after it move later by the frames waited, and
//                                   those frames run without being drawn
//   <frame> tap <text>              click the middle of the topmost text on screen that reads
//                                   <text> exactly ("name=text" names the object too, and
//                                   "ancestor/..." an object around it), holding the script as
//                                   wait does until one shows uncovered: a script that taps what
//                                   it means keeps working when a layout moves
// Frames count from 1, the first frame the program runs. '#' starts a comment.
#include <SDL_scancode.h>

#include <string>
#include <vector>

namespace ravenmark {

struct InputEvent {
    enum class Kind { Click, Drag, Wheel, Key, Shot, Wait, Tap };
    int frame = 0;
    Kind kind = Kind::Click;
    float x = 0, y = 0, dx = 0, dy = 0;
    std::string key;  // a key name, a shot's file, the text waited for or tapped
    int line = 0;     // of the script, for messages
};

// The key a script names; SDL_SCANCODE_UNKNOWN for a name no key has.
SDL_Scancode InputKeyScancode(const std::string& name);

struct InputScript {
    std::vector<InputEvent> events;  // in frame order

    // Throws std::runtime_error naming `source` and the line when a line cannot be read.
    static InputScript Parse(const std::string& text, const std::string& source);
    static InputScript Load(const std::string& path);
    // Refuses an event that would never happen in a run of `frames` frames.
    void CheckWithin(int frames, const std::string& source) const;
};

}  // namespace ravenmark
