#pragma once
// Run-wide flags of the driving mode. They are defined beside their reset, so that whatever uses them
// also brings the reset into the program.

namespace roadlet {

struct Gloable {
    // Seconds left during which the crossing traffic stands still after a revive.
    static float reviveTime;
    // A revive happened in this attempt: the count-down fraction is then taken against 10 seconds.
    static bool hasRevived;
    // The car has delivered its goods or the attempt failed: the brake sound stops playing.
    static bool hasGetItemWin;

    static void resetToStartup();
};

} // namespace roadlet
