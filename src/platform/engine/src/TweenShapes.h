#pragma once
// The motion shapes of punch, shake and path tweens (TweenOps::drawShake draws a shake's offsets).

#include "TweenCore.h"

namespace roadlet::engine {

// Swings of a punch or offsets of a shake: `vibrato` a second, at least 2.
int swingCount(const TweenCore& c);
// Offsets from the start at eased progress p (0 at both ends).
Vector3 punchOffset(const TweenCore& c, float p);
Vector3 shakeOffset(const TweenCore& c, float p);
// The path's arc-length table over its points (start first).
void buildPathTable(TweenCore& c);
// The point at progress p (0..1) along the path, at even speed.
Vector3 pathPoint(const TweenCore& c, float p);

} // namespace roadlet::engine
