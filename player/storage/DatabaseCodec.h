#pragma once
// The stored text form of each player database: the Base64 text of its serialized object stream.
#include <memory>
#include <string>

#include "player/storage/StoredDataError.h"

namespace ravenmark {

template <typename T>
struct DatabaseCodec {
    // The Base64 text that Save writes under the database's key.
    static std::string Encode(const T& database);
    // Reads the text written by Encode (or by the other runtime's serializer); throws StoredDataError.
    static std::unique_ptr<T> Decode(const std::string& base64);
};

}  // namespace ravenmark
