#pragma once

namespace ravenmark {

// The content folder of the source tree this program was built from: the default the game, the
// tools and the tests read when no other folder is given. Kept out of every compile line but one,
// so that builds of the same sources in different folders compile alike.
const char* BuiltContentDirectory();

}  // namespace ravenmark
