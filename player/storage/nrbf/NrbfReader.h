#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "player/storage/nrbf/NrbfDocument.h"

namespace ravenmark::nrbf {

// Bounds on what one stream may make the reader hold, so that outside input cannot exhaust memory
// or the stack. The defaults are far above what the player databases need (a few hundred kilobytes).
struct ReadLimits {
    size_t maxBytes = 16u << 20;
    size_t maxObjects = 1u << 20;
    size_t maxValues = 1u << 22;  // members and elements over the whole stream
    int maxDepth = 32;            // class records nested inline in one another
};

// Reads a stream from the header to its end record; bytes after the end record are ignored.
// Every malformed input ends in StoredDataError naming the byte offset and what was wrong.
Document ReadDocument(std::vector<uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace ravenmark::nrbf
