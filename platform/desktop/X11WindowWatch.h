#pragma once
// Keeps the X window system's failures on the quit path. Xlib's own handlers end the process on
// any error, so a window destroyed from outside (`xdotool windowclose`, a crashed window
// manager) would exit with "BadWindow" and lose the unsaved game. Watched, an error about the
// game's window asks to stop, other errors are logged once and play goes on, and a connection
// lost for good (the X server ended with the session) runs `onConnectionLost`, which must save,
// before the process ends.
#include <SDL.h>

#include <functional>
#include <string>

namespace ravenmark {

// Does nothing unless the window is an X11 window and this build links Xlib.
void WatchX11Window(SDL_Window* window, std::function<void(const std::string&)> log,
                    std::function<void()> onConnectionLost);
// Waits for the answers to every request sent, so that errors about a window destroyed from
// outside reach the watch: SDL puts back Xlib's exiting handler before it closes the display.
void SettleX11Errors();
// Back to Xlib's handlers (when the window goes).
void UnwatchX11Window();

}  // namespace ravenmark
