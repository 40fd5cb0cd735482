#pragma once
// Where the heap allocations of a stretch of code come from: every malloc, calloc and realloc on
// the calling thread (operator new included, which takes its memory from malloc) is noted with its
// call stack while tracing, and told apart afterwards by the module that asked for it: our code
// (the game's libraries are linked into the test executable) or a shared library such as SDL,
// SDL_ttf, harfbuzz or FreeType. Frames of the C and C++ runtimes are looked through, so a
// std::string our code grows counts as ours.
//
// Plain builds replace malloc, calloc and realloc in the executable; the address-sanitizer build
// uses the sanitizer's allocation hook instead.

#include <map>
#include <string>
#include <vector>

namespace roadlet::testing {

struct AllocationOrigins {
    // Allocations by our code, by call site (the innermost three functions of ours, innermost first).
    std::map<std::string, long> ours;
    // Allocations inside shared libraries, by library and the function of ours that called into it.
    std::map<std::string, long> theirs;
    long oursTotal = 0;
    long theirsTotal = 0;
    // The most allocations inside shared libraries in one of the marked stretches (see nextStretch).
    long theirsMostInOneStretch = 0;
    // Allocations that did not fit into the trace (then the counts above are too small).
    long dropped = 0;

    // One line per entry, for failure messages.
    static std::string describe(const std::map<std::string, long>& sites);
};

void startTracingAllocations();
// Marks the start of the next stretch (a frame) for theirsMostInOneStretch.
void nextTracedStretch();
AllocationOrigins stopTracingAllocations();

} // namespace roadlet::testing
