#pragma once
// What a tween writes: reading and writing the value of its channel (transform axes, an anchored
// position, or a getter and a setter).

#include "TweenCore.h"

namespace roadlet::engine {

// The channel's current value (up to four floats).
void readChannel(TweenCore& c, float* out);
// Writes the value; single-axis tweens leave the other axes as they are.
void writeChannel(TweenCore& c, const float* in);
bool isRotationChannel(const TweenCore& c);

} // namespace roadlet::engine
