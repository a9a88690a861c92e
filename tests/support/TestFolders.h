#pragma once
#include <string>

namespace ravenmark::test {

// The folders of the source tree the tests read: tests/data and the replay corpus. Kept out of
// the compile lines of the tests themselves, so builds of the same sources in other folders
// compile alike.
std::string TestDataFolder();
std::string ReplayFolder();

}  // namespace ravenmark::test
