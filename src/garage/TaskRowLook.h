#pragma once
// What a task row shows of its claim: the claim button, the lock over it (the target is not
// reached yet) and the done marker (the reward was taken).

#include <cstdint>

namespace roadlet {

struct TaskRowLook {
    bool claim = false;
    bool lock = false;
    bool done = false;
    // False: the row leaves its markers as they were.
    bool changes = true;

    // A daily task by its saved state alone.
    static TaskRowLook daily(std::int32_t state);
    // An achievement by its saved state and whether its merge counter has reached the target: a
    // reached target is claimable even while the saved state still says unfinished.
    static TaskRowLook achieve(std::int32_t state, bool targetReached);

    bool operator==(const TaskRowLook&) const = default;
};

} // namespace roadlet
