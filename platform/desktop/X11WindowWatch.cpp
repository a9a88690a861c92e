/*
 * Replaces Xlib's process-wide error handlers while the game's window is watched. WatchX11Window()
 * stores the window and callbacks in one static Watch, which OnError() and OnConnectionLost() read
 * because Xlib passes its handlers no user data. SettleX11Errors() has to run before
 * UnwatchX11Window(), which restores the earlier handlers and clears the state.
 */
#include "platform/desktop/X11WindowWatch.h"

#ifdef RAVENMARK_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <utility>

#include "platform/desktop/StopRequests.h"
#endif

namespace ravenmark {

#ifdef RAVENMARK_HAS_X11
namespace {

struct Watch {
    bool active = false;
    Display* display = nullptr;
    ::Window window = 0;
    std::function<void(const std::string&)> log;
    std::function<void()> onConnectionLost;
    std::set<std::pair<int, int>> logged;  // (error code, request) already written
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIo = nullptr;
};

Watch& Watched() {
    static Watch watch;
    return watch;
}

int OnError(Display* display, XErrorEvent* error) {
    Watch& watch = Watched();
    if (error->resourceid == watch.window) {
        StopRequests::Request("the window was destroyed from outside the game");
        return 0;
    }
    // insert().second is true for a new pair alone, so the same error from the same request is
    // written once, while that error from another request gets its own line.
    if (watch.logged.insert({error->error_code, error->request_code}).second && watch.log) {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        watch.log("X error, ignored: " + std::string(text) + " (request " +
                  std::to_string(error->request_code) + ")");
    }
    return 0;
}

// Xlib cannot go on after this returns, so the game saves here and the process ends.
int OnConnectionLost(Display*) {
    Watch& watch = Watched();
    if (watch.log) watch.log("the connection to the X server was lost: saving and quitting");
    if (watch.onConnectionLost) watch.onConnectionLost();
    // _exit() skips the usual flushing of stdio buffers, so they are written out here.
    std::fflush(nullptr);
    ::_exit(0);
}

}  // namespace

void WatchX11Window(SDL_Window* window, std::function<void(const std::string&)> log,
                    std::function<void()> onConnectionLost) {
    SDL_SysWMinfo info;
    // SDL needs the version the caller was built with before it will fill in `info`.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Watch& watch = Watched();
    watch.display = info.info.x11.display;
    watch.window = info.info.x11.window;
    watch.log = std::move(log);
    watch.onConnectionLost = std::move(onConnectionLost);
    // A repeated call just swaps the window and callbacks. Installing again would record OnError
    // as its own predecessor, and Unwatch would then restore it.
    if (!watch.active) {
        watch.previousError = XSetErrorHandler(OnError);
        watch.previousIo = XSetIOErrorHandler(OnConnectionLost);
        watch.active = true;
    }
}

void SettleX11Errors() {
    Watch& watch = Watched();
    if (watch.active && watch.display) XSync(watch.display, False);
}

void UnwatchX11Window() {
    Watch& watch = Watched();
    if (!watch.active) return;
    XSetErrorHandler(watch.previousError);
    XSetIOErrorHandler(watch.previousIo);
    // Also releases the callbacks with whatever they captured, and empties the set of logged
    // errors.
    watch = Watch{};
}

#else

void WatchX11Window(SDL_Window*, std::function<void(const std::string&)>, std::function<void()>) {}
void SettleX11Errors() {
    Watch& watch = Watched();
    if (watch.active && watch.display) XSync(watch.display, False);
}

void SettleX11Errors() {}
void UnwatchX11Window() {}

#endif

}  // namespace ravenmark
