#pragma once
#include <string>

namespace ravenmark::replay {

// A digest of every file under the content folder, names and bytes, in name
// order: "fnv1a64:" and 16 hex digits. A record made with other content has
// another digest. Throws std::runtime_error when the folder cannot be read.
std::string ContentDigest(const std::string& contentRoot);

}  // namespace ravenmark::replay
