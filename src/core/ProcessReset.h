#pragma once
// Puts every process-wide static back to its start-up state: the engine (all objects torn down with
// their hooks), registries, singleton companions, caches, the shared store, clock, random generator
// and log switches. Tests call it between cases; nothing of one case leaks into the next.

namespace roadlet {

void resetProcessState();

} // namespace roadlet
