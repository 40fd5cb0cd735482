/*
 * Keeps one process-wide list of reset functions, without duplicates, and runs them in the order
 * they were added.
 */
#include "core/StaticResets.h"

#include <algorithm>
#include <vector>

namespace roadlet {
namespace {
std::vector<StaticResets::ResetFn>& resets() {
    static std::vector<StaticResets::ResetFn> list;
    return list;
}
} // namespace

void StaticResets::add(ResetFn fn) {
    if (std::find(resets().begin(), resets().end(), fn) == resets().end()) {
        resets().push_back(fn);
    }
}

void StaticResets::resetAll() {
    // A reset must not register a new function: growing the list would invalidate this loop's
    // iterators.
    for (ResetFn fn : resets()) {
        fn();
    }
}

} // namespace roadlet
