#pragma once
// Puts every process-wide static back to its start-up state: the engine (all objects torn down with
// their hooks), registries, singleton companions, caches, the shared store, clock, random generator,
// resources, audio, screen size, log switches, and the engine settings (the game's identity). Tests
// call it between cases, so nothing of one case leaks into the next; the game calls it when it
// restarts. The design tables are not state: the game reads them again as it boots.

namespace roadlet {

void resetProcessState();

} // namespace roadlet
