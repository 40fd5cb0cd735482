#pragma once
// The allocation counter of this test executable (the global operator new is replaced in
// CountingNew.cpp): counts heap allocations made on the calling thread between start and stop.

namespace roadlet::testing {

void startCountingAllocations();
// Stops and returns how many allocations were made since the start.
long stopCountingAllocations();

} // namespace roadlet::testing
