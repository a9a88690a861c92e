#pragma once
#include <string>

namespace ravenmark::replay {

// A digest of the content files that decide battles (tables, characters,
// skills, stages, gear, effects), names and bytes, in name order: "fnv1a64:"
// and 16 hex digits. A record made with other battle content has another
// digest; texts, colours, screen settings and lots do not count. Throws std::runtime_error when the folder
// cannot be read.
std::string ContentDigest(const std::string& contentRoot);

}  // namespace ravenmark::replay
