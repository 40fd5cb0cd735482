#include "CountingNew.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool t_Counting = false;
thread_local long t_Allocations = 0;
} // namespace

// In the section of the allocation hooks (AllocationOrigins.cpp), so that call stacks read there
// start at whoever asked for the memory.
#define ROADLET_ALLOC_HOOK __attribute__((section("roadlet_alloc_hooks"), noinline))

ROADLET_ALLOC_HOOK void* operator new(std::size_t size) {
    if (t_Counting) {
        ++t_Allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
ROADLET_ALLOC_HOOK void* operator new[](std::size_t size) {
    return operator new(size);
}
// The no-throw forms too (std::stable_sort's buffer takes one): they must come from the same
// allocator as the deletes below.
ROADLET_ALLOC_HOOK void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (t_Counting) {
        ++t_Allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}
ROADLET_ALLOC_HOOK void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace roadlet::testing {

void startCountingAllocations() {
    t_Allocations = 0;
    t_Counting = true;
}

long stopCountingAllocations() {
    t_Counting = false;
    return t_Allocations;
}

} // namespace roadlet::testing
