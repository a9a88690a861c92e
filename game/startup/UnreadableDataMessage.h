#pragma once
// What the player is told when stored data could not be read: which data starts again from its
// defaults, and where the unreadable copy is kept so it can be given to support or restored.
#include <string>

#include "player/UnreadableDataNotice.h"

namespace ravenmark {

// `storeFile` is the preference store's file, or empty for a store that has none (memory).
std::string UnreadableDataMessage(const UnreadableData& notice, const std::string& storeFile);

}  // namespace ravenmark
