#pragma once
// Requests to stop that come from outside the game's own window events: SIGTERM, SIGINT and
// SIGHUP (a service manager, Ctrl-C, a closed terminal, a logout) and the window system losing
// the window. Each only records the request; the frame loop turns it into the quit path, which
// saves the player's data. A second signal of the same kind ends the process at once.
#include <string>

namespace ravenmark::StopRequests {

// Takes over SIGTERM, SIGINT and SIGHUP; safe to call more than once.
void InstallSignalHandlers();
// Records a request from the main thread (the window system's error handlers).
void Request(const std::string& reason);
bool Pending();
// What asked: "SIGTERM", "the window was destroyed from outside the game", ...
std::string Reason();
// Forgets a request that has been served (tests).
void Clear();

}  // namespace ravenmark::StopRequests
