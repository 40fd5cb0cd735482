#pragma once
// Process-wide statics that tests put back to their start-up state between cases: each registers
// a reset function the first time it is used.

namespace roadlet {

class StaticResets {
public:
    using ResetFn = void (*)();
    static void add(ResetFn fn);
    // Runs every registered reset (registries, singleton companions, caches).
    static void resetAll();
};

} // namespace roadlet
