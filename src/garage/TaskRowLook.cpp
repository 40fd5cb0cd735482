/*
 * Picks a task row's flags, written in the order claim, lock, done, changes.
 */
#include "garage/TaskRowLook.h"

#include "state/G.h"

namespace roadlet {

TaskRowLook TaskRowLook::daily(std::int32_t state) {
    switch (state) {
    case G::TFS_Unclaimed:
        return {true, false, false, true};
    case G::TFS_Finish:
        return {false, false, true, true};
    // An unknown state also lands here and shows as locked.
    default:
        return {true, true, false, true};
    }
}

TaskRowLook TaskRowLook::achieve(std::int32_t state, bool targetReached) {
    if (state == G::TFS_Finish) {
        return {false, false, true, true};
    }
    // Tested after the finished state, so a taken reward stays taken, and before the unfinished
    // one, so a stale state does not lock a reached target.
    if (targetReached) {
        return {true, false, false, true};
    }
    if (state == G::TFS_UnFinish) {
        return {true, true, false, true};
    }
    // Claimable by its state, yet its counter says otherwise: nothing to redraw.
    return {false, false, false, false};
}

} // namespace roadlet
