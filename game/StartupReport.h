#pragma once
// Prints what the start-up does as it does it ("frame 3: loading screen fading out"), and
// every release of the back key: the program's account of a run for players and tests.
#include <ostream>

#include "platform/Engine.h"

namespace ravenmark {

// Wraps the start-up steps installed so far; call after InstallGameWiring().
void ReportStartup(Engine& engine, std::ostream& out);
// Subscribes to the back key; the returned id unsubscribes.
int ReportBackKey(Engine& engine, std::ostream& out);

}  // namespace ravenmark
