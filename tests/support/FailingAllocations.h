#pragma once
// Running out of memory without running out of it: while a FailLargeAllocations lives, every
// allocation through operator new of at least `bytes` throws std::bad_alloc.
#include <cstddef>

namespace ravenmark {

class FailLargeAllocations {
  public:
    explicit FailLargeAllocations(size_t bytes);
    ~FailLargeAllocations();
    FailLargeAllocations(const FailLargeAllocations&) = delete;
    FailLargeAllocations& operator=(const FailLargeAllocations&) = delete;
};

}  // namespace ravenmark
