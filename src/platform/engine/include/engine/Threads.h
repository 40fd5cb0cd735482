#pragma once
// Whether this build runs work on threads of its own. The one place that reads the build's switch:
// the browser build defines ROADLET_NO_THREADS (a page without cross-origin isolation has no
// shared memory, so no threads), and everything the desktop hands to a thread of its own runs on
// the main thread there, between or inside frames:
//   - routines after ToWorkerThread run on the main thread at the next routine phase, until their
//     ToMainThread (engine/Routine.h);
//   - pictures "decoded ahead" are decoded when they are first drawn (engine/Resources.h);
//   - the host bridge's desktop host answers between frames, and Loom::RunAsync runs its work at
//     once (platform/bridge).

namespace roadlet::engine {

#ifdef ROADLET_NO_THREADS
inline constexpr bool kOwnThreads = false;
#else
inline constexpr bool kOwnThreads = true;
#endif

} // namespace roadlet::engine
