#pragma once
// What a distance beyond either end of a path means: wrap around to the other end, run back and
// forth between the ends, or stay on the end that was passed.

namespace roadlet::engine {

enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

} // namespace roadlet::engine
