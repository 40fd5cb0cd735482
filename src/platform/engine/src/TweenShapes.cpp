// The motion shapes: punch, shake, jump hops and the Catmull-Rom path.
#include "TweenShapes.h"

#include "engine/Random.h"
#include <algorithm>
#include <cmath>

namespace roadlet::engine {

namespace {

// The curve passes through p1 at t 0 and p2 at t 1; p0 and p3 only shape the slopes there, (p2 -
// p0) / 2 and (p3 - p1) / 2, so neighbouring segments join without a kink.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Point on segment `seg` (between points seg and seg + 1) at parameter t.
Vector3 pathSegmentPoint(const TweenCore& c, int seg, float t) {
    // Needs at least two points and a `seg` from 0 to last - 1, since seg + 1 is read without a
    // check.
    const auto& p = c.points;
    const int last = static_cast<int>(p.size()) - 1;
    const auto at = [&](int i) { return p[static_cast<std::size_t>(i)]; };
    const Vector3 p1 = at(seg);
    const Vector3 p2 = at(seg + 1);
    // The ends continue the first and last segment straight on.
    const Vector3 p0 = seg == 0 ? p1 * 2.0f - p2 : at(seg - 1);
    // With only two points both outer ones are mirrored, the curved terms cancel and the path is
    // an even straight line.
    const Vector3 p3 = seg + 1 == last ? p2 * 2.0f - p1 : at(seg + 2);
    return catmullRom(p0, p1, p2, p3, t);
}

} // namespace

int swingCount(const TweenCore& c) {
    // Vibrato 10 over 0.37 s gives 3.7, rounded to 4; very short or zero durations fall back to 2.
    const float n = std::round(static_cast<float>(c.vibrato) * c.duration);
    return std::max(2, static_cast<int>(n));
}

// Punch: decaying oscillation around the start, first towards +punch.
Vector3 punchOffset(const TweenCore& c, float p) {
    // Overshooting eases rest at the start too; past 1 the factor (1 - p) would turn negative and
    // flip the swing.
    if (p >= 1.0f || p <= 0.0f) {
        return {};
    }
    // Each swing is half a sine wave: with n 10 the first peak is at p 0.05, at 0.95 of the full
    // strength.
    const float n = static_cast<float>(swingCount(c));
    float wave = std::sin(Mathf::PI * n * p);
    if (wave < 0.0f) {
        // Only swings against the punch are scaled: elasticity 0 keeps the motion on the punch's
        // side, 1 swings equally both ways.
        wave *= c.elasticity;
    }
    return asVector3(c.change) * ((1.0f - p) * wave);
}

// Shake: straight runs from the start through every offset and back to the start.
Vector3 shakeOffset(const TweenCore& c, float p) {
    const int n = static_cast<int>(c.points.size());
    if (p >= 1.0f || p <= 0.0f || n == 0) {
        return {};
    }
    // n offsets make n + 1 legs, counting those from and to the start. With n 4, p 0.5 gives pos
    // 2.5: leg 2, halfway between points[1] and points[2].
    const float pos = p * static_cast<float>(n + 1);
    int leg = static_cast<int>(pos);
    // Just below p 1 the product can round up to n + 1, which would read past the last offset.
    leg = std::min(leg, n);
    const float f = pos - static_cast<float>(leg);
    const Vector3 a = leg == 0 ? Vector3{} : c.points[static_cast<std::size_t>(leg - 1)];
    const Vector3 b = leg == n ? Vector3{} : c.points[static_cast<std::size_t>(leg)];
    return lerpUnclamped(a, b, f);
}

// Entry j holds the length travelled up to sample j, kPathSamples per segment plus the leading 0.
// pathPoint relies on that layout and size, so the table must be rebuilt whenever the points
// change.
void buildPathTable(TweenCore& c) {
    c.lengths.clear();
    const int segments = static_cast<int>(c.points.size()) - 1;
    if (segments <= 0) {
        return;
    }
    float total = 0.0f;
    c.lengths.push_back(0.0f);
    Vector3 prev = c.points.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kPathSamples; ++k) {
            const Vector3 q =
                pathSegmentPoint(c, s, static_cast<float>(k) / static_cast<float>(kPathSamples));
            // Straight pieces between samples stand in for the curve; the sums never fall, which
            // the binary search in pathPoint needs.
            total += Vector3::distance(prev, q);
            c.lengths.push_back(total);
            prev = q;
        }
    }
}

// Turns a share of the length into a curve parameter, because equal steps of t do not cover equal
// distances. There must be at least one point, and with more than one the table must be built
// first.
Vector3 pathPoint(const TweenCore& c, float p) {
    const int segments = static_cast<int>(c.points.size()) - 1;
    if (segments <= 0 || p <= 0.0f) {
        return c.points.front();
    }
    if (p >= 1.0f) {
        return c.points.back();
    }
    const int samples = segments * kPathSamples;
    const float total = c.lengths.back();
    float u = 0.0f; // in samples
    // All samples coincide, so there is no length to divide by and progress is spread evenly over
    // them.
    if (total <= 0.0f) {
        u = p * static_cast<float>(samples);
    } else {
        const float s = p * total;
        // One before the first larger entry is the last entry not above s. For lengths 0, 1, 3, 6
        // and s 4 that is j 2, f 1/3 and u 2.33.
        auto it = std::upper_bound(c.lengths.begin(), c.lengths.end(), s);
        int j = static_cast<int>(it - c.lengths.begin()) - 1;
        // Rounding can bring s up to the total, where the search runs off the end; the clamp keeps
        // j + 1 inside the table.
        j = std::clamp(j, 0, samples - 1);
        const float l0 = c.lengths[static_cast<std::size_t>(j)];
        const float l1 = c.lengths[static_cast<std::size_t>(j + 1)];
        const float f = l1 > l0 ? (s - l0) / (l1 - l0) : 0.0f;
        u = static_cast<float>(j) + f;
    }
    int seg = static_cast<int>(u / static_cast<float>(kPathSamples));
    // At u equal to `samples` the division gives one segment too many; the cap makes it the last
    // segment at t 1.
    seg = std::min(seg, segments - 1);
    const float t = u / static_cast<float>(kPathSamples) - static_cast<float>(seg);
    return pathSegmentPoint(c, seg, t);
}

// Fills `points` with offsets from the start, not positions, using `change` as strength per axis.
// The count depends on duration and vibrato, so both must be set before.
void TweenOps::drawShake(TweenCore& c) {
    const int n = swingCount(c);
    c.points.resize(static_cast<std::size_t>(n));
    Random& random = Random::shared();
    const Vector3 strength = asVector3(c.change);
    // theta steers x and y together, psi steers z on its own.
    float theta = random.range(0.0f, 360.0f);
    float psi = random.range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // Roughly opposite the previous offset, so the shake keeps crossing the start.
            theta += 180.0f + random.range(-c.randomness, c.randomness);
            psi += 180.0f + random.range(-c.randomness, c.randomness);
        }
        // With 4 offsets the strengths are 1, 0.75, 0.5 and 0.25; the last stays above zero
        // because shakeOffset adds the leg back to the start.
        const float amplitude = c.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float a = theta * Mathf::Deg2Rad;
        const float b = psi * Mathf::Deg2Rad;
        c.points[static_cast<std::size_t>(i)] =
            Vector3{strength.x * std::cos(a), strength.y * std::sin(a), strength.z * std::cos(b)} * amplitude;
    }
}

} // namespace roadlet::engine
