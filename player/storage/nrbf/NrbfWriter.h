#pragma once
#include <cstdint>
#include <vector>

#include "player/storage/nrbf/NrbfGraph.h"

namespace ravenmark::nrbf {

// Writes the graph under `root` as a stream, the way the other runtime's serializer lays it out:
// the root first, each referenced object queued and written at the top level after the one that
// first referred to it, value types inline, libraries declared just before first use, and a
// class's member metadata written once and reused by later records of the same layout.
std::vector<uint8_t> WriteDocument(const WriteGraph& graph, const WriteValue& root);

}  // namespace ravenmark::nrbf
