/*
 * Turns two path macros set by the build into functions.
 */
#include "support/TestFolders.h"

namespace ravenmark::test {

std::string TestDataFolder() {
    return RAVENMARK_TEST_DATA_DIR;
}
std::string ReplayFolder() {
    return RAVENMARK_REPLAY_DIR;
}

}  // namespace ravenmark::test
