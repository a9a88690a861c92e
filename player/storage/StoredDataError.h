#pragma once
#include <stdexcept>
#include <string>

namespace ravenmark {

// Stored data that cannot be read: bad Base64, a malformed stream, or a stream whose records are
// not those of the expected database. The message names what was wrong and where.
class StoredDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ravenmark
