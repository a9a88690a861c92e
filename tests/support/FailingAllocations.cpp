/*
 * Replaces the global operator new and delete with versions over malloc and free that compare each
 * requested size with one program-wide threshold. A guard object lowers that threshold while it
 * lives, and requests at or above it then fail.
 */
#include "tests/support/FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace ravenmark {
namespace {

// Initialized at compile time, so it already holds its value when static constructors allocate.
std::atomic<size_t> failFrom{std::numeric_limits<size_t>::max()};

}  // namespace

FailLargeAllocations::FailLargeAllocations(size_t bytes) {
    failFrom = bytes;
}

// Returns to the default and not to an earlier threshold, so guards are meant to be used one at a
// time.
FailLargeAllocations::~FailLargeAllocations() {
    failFrom = std::numeric_limits<size_t>::max();
}

}  // namespace ravenmark

// The test program's replacements of the global allocation functions, every form of them, so that
// what one allocates the other frees (the sanitizers check that they match).
namespace {

void* Allocate(size_t size) {
    if (size >= ravenmark::failFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

// The nothrow forms must report failure as null; an exception leaving a noexcept function would
// end the program.
void* AllocateOrNull(size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
