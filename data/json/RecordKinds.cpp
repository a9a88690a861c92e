/*
 * Holds the shared kind map, created on first call for registrations.
 */
#include "data/json/RecordKinds.h"

namespace ravenmark {

std::map<std::string, std::string>& AllRecordKinds() {
    static std::map<std::string, std::string> kinds;
    return kinds;
}

}  // namespace ravenmark
