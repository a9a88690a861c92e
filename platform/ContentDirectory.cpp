/*
 * Makes the path compiled in as RAVENMARK_CONTENT_DIR available through a function.
 */
#include "platform/ContentDirectory.h"

namespace ravenmark {

const char* BuiltContentDirectory() {
    return RAVENMARK_CONTENT_DIR;
}

}  // namespace ravenmark
