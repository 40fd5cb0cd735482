#pragma once
// Sequences: the items of a sequence brought to a point of its loops.

#include "TweenCore.h"

namespace roadlet::engine {

// Brings the sequence's items to `local` seconds into loop `loop` (TweenOps::sequenceLength gives
// the length of one loop).
void renderSequence(TweenManager& m, TweenCore& s, int loop, float local, bool callbacks);

} // namespace roadlet::engine
