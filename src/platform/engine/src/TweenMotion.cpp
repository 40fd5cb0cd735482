// How each kind of tween reads its start, computes its value and writes it; sequences moving their
// items.

#include "TweenCore.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace roadlet::engine {

namespace {

// The cast is unchecked, so it holds only for channels whose target is a Transform. The channel is
// what vouches for the type.
Transform* transformOf(TweenCore& c) {
    return static_cast<Transform*>(c.target);
}

// Fills three floats for the transform channels. A generic getter writes straight into the buffer
// and decides itself how many it fills, and without a source the buffer is left as it was.
void read(TweenCore& c, float* out) {
    Vector3 v;
    switch (c.channel) {
    case TweenChannel::Position:
        v = transformOf(c)->position();
        break;
    case TweenChannel::LocalPosition:
        v = transformOf(c)->localPosition();
        break;
    case TweenChannel::AnchorPos:
        v = Vector3(static_cast<RectTransform*>(c.target)->anchoredPosition());
        break;
    case TweenChannel::LocalScale:
        v = transformOf(c)->localScale();
        break;
    case TweenChannel::Euler:
        v = transformOf(c)->eulerAngles();
        break;
    case TweenChannel::LocalEuler:
        v = transformOf(c)->localEulerAngles();
        break;
    case TweenChannel::Generic:
        if (c.get) {
            c.get(out);
        }
        return;
    case TweenChannel::None:
        return;
    }
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

void write(TweenCore& c, const float* in) {
    if (c.channel == TweenChannel::Generic) {
        if (c.set) {
            c.set(in);
        }
        return;
    }
    if (c.channel == TweenChannel::None) {
        return;
    }
    // Bit 0 of the mask is x, bit 1 is y and bit 2 is z. With a mask of 0x1 only x comes from the
    // tween, while y and z are read back and written unchanged. A full mask skips the extra read.
    // Generic setters returned above, so the mask has no effect on them.
    float v[4] = {in[0], in[1], in[2], 0.0f};
    const std::uint8_t all = c.channel == TweenChannel::AnchorPos ? 0x3 : 0x7;
    if ((c.mask & all) != all) {
        // Single-axis tweens leave the other axes to whoever else moves them.
        float current[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        read(c, current);
        for (int i = 0; i < 3; ++i) {
            if ((c.mask & (1u << i)) == 0) {
                v[i] = current[i];
            }
        }
    }
    const Vector3 value{v[0], v[1], v[2]};
    switch (c.channel) {
    case TweenChannel::Position:
        transformOf(c)->setPosition(value);
        break;
    case TweenChannel::LocalPosition:
        transformOf(c)->setLocalPosition(value);
        break;
    case TweenChannel::AnchorPos:
        static_cast<RectTransform*>(c.target)->setAnchoredPosition(value.xy());
        break;
    case TweenChannel::LocalScale:
        transformOf(c)->setLocalScale(value);
        break;
    case TweenChannel::Euler:
        transformOf(c)->setEulerAngles(value);
        break;
    case TweenChannel::LocalEuler:
        transformOf(c)->setLocalEulerAngles(value);
        break;
    default:
        break;
    }
}

bool isRotation(const TweenCore& c) {
    return c.channel == TweenChannel::Euler || c.channel == TweenChannel::LocalEuler;
}

// Number of half swings in a punch, or of offsets in a shake. A vibrato of 10 over 0.5 seconds
// gives 5. The floor of 2 keeps very short tweens moving out to both sides.
int swingCount(const TweenCore& c) {
    const float n = std::round(static_cast<float>(c.vibrato) * c.duration);
    return std::max(2, static_cast<int>(n));
}

Vector3 vec(const float* f) {
    return {f[0], f[1], f[2]};
}

// Punch: decaying oscillation around the start, first towards +punch.
Vector3 punchOffset(const TweenCore& c, float p) {
    // The progress is eased and may overshoot, so values at or beyond either end give no offset
    // and the target rests exactly on its start.
    if (p >= 1.0f || p <= 0.0f) {
        return {};
    }
    const float n = static_cast<float>(swingCount(c));
    // n half waves fit into the run. With n = 5, p = 0.1 is the first peak at 0.9 of the punch,
    // and p = 0.3 is the first swing back, at 0.7 times the elasticity.
    float wave = std::sin(Mathf::PI * n * p);
    if (wave < 0.0f) {
        // Elasticity scales just the swings behind the start: 0 removes them, 1 leaves them at
        // full size.
        wave *= c.elasticity;
    }
    return vec(c.change) * ((1.0f - p) * wave);
}

// Shake: straight runs from the start through every offset and back to the start.
Vector3 shakeOffset(const TweenCore& c, float p) {
    const int n = static_cast<int>(c.points.size());
    if (p >= 1.0f || p <= 0.0f || n == 0) {
        return {};
    }
    // n offsets make n + 1 legs, counting the way out and the way back. With n = 4 and p = 0.5,
    // pos is 2.5: leg 2, halfway between points[1] and points[2].
    const float pos = p * static_cast<float>(n + 1);
    int leg = static_cast<int>(pos);
    // Rounding can lift pos to n + 1 when p is just below 1, which would index past the points.
    leg = std::min(leg, n);
    const float f = pos - static_cast<float>(leg);
    const Vector3 a = leg == 0 ? Vector3{} : c.points[static_cast<std::size_t>(leg - 1)];
    const Vector3 b = leg == n ? Vector3{} : c.points[static_cast<std::size_t>(leg)];
    return lerpUnclamped(a, b, f);
}

// The curve passes through p1 at t = 0 and p2 at t = 1. The outer points p0 and p3 only shape the
// direction there, which is what joins neighbouring segments smoothly.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Point on segment `seg` (between points seg and seg + 1) at parameter t.
Vector3 pathSegmentPoint(const TweenCore& c, int seg, float t) {
    const auto& p = c.points;
    const int last = static_cast<int>(p.size()) - 1;
    const auto at = [&](int i) { return p[static_cast<std::size_t>(i)]; };
    const Vector3 p1 = at(seg);
    const Vector3 p2 = at(seg + 1);
    // The ends continue the first and last segment straight on.
    const Vector3 p0 = seg == 0 ? p1 * 2.0f - p2 : at(seg - 1);
    const Vector3 p3 = seg + 1 == last ? p2 * 2.0f - p1 : at(seg + 2);
    return catmullRom(p0, p1, p2, p3, t);
}

// Stores the running length at each sample, starting with 0, so the table has segments *
// kPathSamples + 1 entries and does not decrease. It describes the points as they are now and must
// be rebuilt when they change.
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
            total += Vector3::distance(prev, q);
            c.lengths.push_back(total);
            prev = q;
        }
    }
}

// Turns a share of the path's length into a point, so the speed follows the ease and not the
// spacing of the points. Needs at least one point, and a table from buildPathTable() once there
// are two.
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
    // When the points coincide there is no length to divide by, so the samples are spread evenly
    // instead.
    if (total <= 0.0f) {
        u = p * static_cast<float>(samples);
    } else {
        const float s = p * total;
        // Finds the last sample at or before distance s, then the share of the way to the next.
        // With lengths 0, 1, 3 and p = 0.5, s is 1.5, j is 1, f is 0.25 and u is 1.25. Taking the
        // last of equal entries steps over stretches without length.
        auto it = std::upper_bound(c.lengths.begin(), c.lengths.end(), s);
        int j = static_cast<int>(it - c.lengths.begin()) - 1;
        // If s rounds up to the total, the search returns the end of the table. The clamp keeps j
        // + 1 a valid index.
        j = std::clamp(j, 0, samples - 1);
        const float l0 = c.lengths[static_cast<std::size_t>(j)];
        const float l1 = c.lengths[static_cast<std::size_t>(j + 1)];
        const float f = l1 > l0 ? (s - l0) / (l1 - l0) : 0.0f;
        u = static_cast<float>(j) + f;
    }
    int seg = static_cast<int>(u / static_cast<float>(kPathSamples));
    // Keeps rounding at the far end from selecting a segment past the last one.
    seg = std::min(seg, segments - 1);
    const float t = u / static_cast<float>(kPathSamples) - static_cast<float>(seg);
    return pathSegmentPoint(c, seg, t);
}

// Eased progress through loop `loop` at `local` seconds: exactly 0 and 1 at the ends; the backward
// half of a yoyo runs the curve backwards.
float progress(const TweenCore& c, int loop, float local) {
    // Odd loops of a yoyo run backwards. With a duration of 2, loop 1 at local time 0.5 is
    // evaluated at 1.5.
    const bool backward = c.loopType == LoopType::Yoyo && (loop % 2) == 1;
    // A loop without length has only its end to show: 1 going forward, 0 going back.
    if (c.duration <= 0.0f) {
        return backward ? 0.0f : 1.0f;
    }
    const float t = backward ? c.duration - local : local;
    // The ends bypass the ease, custom ones included, so a curve that does not quite reach 1 still
    // finishes on the target. renderValue() relies on this exact 1.
    if (t >= c.duration) {
        return 1.0f;
    }
    if (t <= 0.0f) {
        return 0.0f;
    }
    return evaluate(c.ease, t, 0.0f, 1.0f, c.duration, c.customEase);
}

void renderValue(TweenCore& c, int loop, float local) {
    const float e = progress(c, loop, local);
    // Incremental loops add the full change once per finished loop. From 0 with a change of 10,
    // loop 2 at half progress gives 25.
    const float shift = c.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    switch (c.motion) {
    case TweenMotion::To:
        for (int i = 0; i < c.dims; ++i) {
            // At the plain end the stored target is written as it is, since from + change can
            // differ from it by a rounding error.
            v[i] = (e == 1.0f && shift == 0.0f) ? c.to[i] : c.from[i] + c.change[i] * (e + shift);
        }
        break;
    case TweenMotion::Punch: {
        const Vector3 r = vec(c.from) + punchOffset(c, e);
        v[0] = r.x;
        v[1] = r.y;
        v[2] = r.z;
        break;
    }
    case TweenMotion::Shake: {
        const Vector3 r = vec(c.from) + shakeOffset(c, e);
        v[0] = r.x;
        v[1] = r.y;
        v[2] = r.z;
        break;
    }
    case TweenMotion::Jump: {
        if (e == 1.0f && shift == 0.0f) {
            std::copy(c.to, c.to + 3, v);
            break;
        }
        for (int i = 0; i < 3; ++i) {
            v[i] = c.from[i] + c.change[i] * (e + shift);
        }
        if (c.numJumps > 0) {
            // Each hop is a parabola that is 0 at take-off and landing and reaches jumpPower in
            // the middle. With 2 jumps, e = 0.25 gives q = 0.5, the top of the first hop.
            const float hops = e * static_cast<float>(c.numJumps);
            const float q = hops - std::floor(hops);
            v[1] += c.jumpPower * 4.0f * q * (1.0f - q);
        }
        break;
    }
    case TweenMotion::Path: {
        // Overshooting eases stop at the ends of the path, because the length table has nothing
        // beyond them.
        const float p = std::clamp(e, 0.0f, 1.0f);
        const Vector3 r = pathPoint(c, p) + vec(c.change) * shift;
        v[0] = r.x;
        v[1] = r.y;
        v[2] = r.z;
        break;
    }
    case TweenMotion::Call:
    case TweenMotion::Sequence:
        // These kinds have no value of their own to write. Sequences are drawn by
        // renderSequence().
        return;
    }
    write(c, v);
}

// A tween inside a sequence brought to `pos` seconds of its own time.
void seekChild(TweenManager& m, TweenCore& c, float pos, bool forward, bool callbacks) {
    // A child whose target is gone is passed over while the rest of the sequence plays on. Its
    // slot stays with the sequence.
    if (!c.running() || !TweenOps::targetAlive(c)) {
        return;
    }
    const float prev = c.childPos;
    // Standing still must not repeat callbacks. A child that has not started is let through,
    // because childPos begins at 0 and its first move may also be to 0.
    if (c.started && pos == prev) {
        return;
    }
    c.childPos = pos;
    if (pos < c.delay) {
        // Back inside the delay, a started child returns to its start value. One that has not
        // started is left alone, since its start value has not been read yet.
        if (c.started) {
            TweenOps::render(m, c, 0, 0.0f, false);
            c.completedLoops = 0;
            c.loopElapsed = 0.0f;
        }
        return;
    }
    // Starting on first arrival makes the child read the value that earlier items have left
    // behind.
    if (!c.started) {
        c.delayDone = true;
        TweenOps::start(c);
    }
    // An endless child counts as a single loop here, the same as in span().
    const int loops = c.loops < 1 ? 1 : c.loops;
    const float x = pos - c.delay;
    // Assumes the very end, then looks for an earlier loop. With a delay of 1, a duration of 2 and
    // 3 loops, pos 4 gives loop 1 at 1 second, while pos 7 keeps loop 2 at 2 seconds. A boundary
    // in between belongs to the start of the next loop.
    int loop = loops - 1;
    float local = c.duration;
    if (c.duration > 0.0f) {
        const int k = static_cast<int>(x / c.duration);
        if (k < loops) {
            loop = k;
            local = x - static_cast<float>(k) * c.duration;
        }
    } else {
        local = 0.0f;
    }
    TweenOps::render(m, c, loop, local, callbacks && forward);
    const float span = TweenOps::span(c);
    const auto loopsDoneAt = [&](float p) {
        // Comparing with the span first avoids a division that could round to one loop too few at
        // the end.
        if (p >= span) {
            return loops;
        }
        if (p < c.delay || c.duration <= 0.0f) {
            return 0;
        }
        return std::min(loops, static_cast<int>((p - c.delay) / c.duration));
    };
    const int before = loopsDoneAt(prev);
    const int now = loopsDoneAt(pos);
    // Stored before the callbacks, so they run with the tween already at its new position.
    c.completedLoops = now;
    c.loopElapsed = local;
    if (!callbacks || !forward) {
        return;
    }
    TweenOps::invoke(c.onUpdate);
    // One call per loop end passed in this move. With a delay of 1 and 3 loops of 2 seconds, going
    // from 2 to 6 passes two. The check on running() stops the rest if a callback ends the tween.
    for (int i = before; i < now && c.running(); ++i) {
        TweenOps::invoke(c.onStepComplete);
    }
    // Fires when a forward move crosses the end. The child is not retired, because a looping
    // sequence will rewind and play it again.
    if (prev < span && pos >= span && c.running()) {
        TweenOps::invoke(c.onComplete);
    }
}

// Moves the items of a sequence to sequence time `target` within the current loop.
void moveSequence(TweenManager& m, TweenCore& s, float target, bool callbacks) {
    const float prev = s.seqPos;
    const bool fresh = s.seqFresh;
    // A fresh sequence also accepts a move that goes nowhere, otherwise items at time 0 would be
    // missed when the first target is 0.
    if (target > prev || (fresh && target >= prev)) {
        s.seqFresh = false;
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            // A callback of an earlier item may have ended the sequence, so this is asked again
            // before each item.
            if (!s.running()) {
                return;
            }
            SequenceItem& item = s.items[i];
            if (item.tween == nullptr) {
                // A callback fires when its time lies after prev and up to target, so one at 0.5
                // fires in the move from 0 to 0.5 and not again in the move from 0.5 to 1. The
                // first move of a fresh run includes its starting point.
                const bool reached = (fresh ? item.at >= prev : item.at > prev) && item.at <= target;
                if (callbacks && reached && item.callback) {
                    TweenOps::invoke(item.callback);
                }
                continue;
            }
            const float span = TweenOps::span(*item.tween);
            // An item whose time has not come stays unstarted, so it will read its start value
            // when it is reached.
            if (target < item.at && !item.tween->started) {
                continue;
            }
            // Items already passed are clamped to their full span. They are brought to their end
            // once, and later moves find them at the same position and return early.
            seekChild(m, *item.tween, std::clamp(target - item.at, 0.0f, span), true, callbacks);
        }
    } else if (target < prev) {
        // Last to first, so where items drive the same value the earlier one writes last and its
        // value stands. Callback items are skipped, and no child callbacks run on the way back.
        for (std::size_t i = s.items.size(); i-- > 0;) {
            if (!s.running()) {
                return;
            }
            SequenceItem& item = s.items[i];
            if (item.tween == nullptr || !item.tween->started) {
                continue;
            }
            const float span = TweenOps::span(*item.tween);
            seekChild(m, *item.tween, std::clamp(target - item.at, 0.0f, span), false, false);
        }
    }
    if (s.running()) {
        s.seqPos = target;
    }
}

// Every item back to its start values, last to first, so the first item's start wins.
void rewindSequence(TweenManager& m, TweenCore& s) {
    for (std::size_t i = s.items.size(); i-- > 0;) {
        SequenceItem& item = s.items[i];
        // Children stay marked as started, so the next loop replays from the start values they
        // first read.
        if (item.tween != nullptr && item.tween->started) {
            seekChild(m, *item.tween, 0.0f, false, false);
        }
    }
    s.seqPos = 0.0f;
    // Lets callbacks at time 0 fire again in the coming loop.
    s.seqFresh = true;
}

void renderSequence(TweenManager& m, TweenCore& s, int loop, float local, bool callbacks) {
    const float length = s.duration;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    const auto backwardLoop = [&](int k) { return yoyo && (k % 2) == 1; };
    if (loop != s.seqLoop) {
        if (loop > s.seqLoop) {
            // Finish the loop we are in, then set up the new one.
            moveSequence(m, s, backwardLoop(s.seqLoop) ? 0.0f : length, callbacks);
            if (!s.running()) {
                return;
            }
            if (!yoyo) {
                rewindSequence(m, s);
            } else {
                const float startPos = backwardLoop(loop) ? length : 0.0f;
                // After a step of one loop the sequence already stands where the next begins. A
                // jump from loop 0 to loop 2 leaves it at the far end, and it is brought back
                // without callbacks.
                if (s.seqPos != startPos) {
                    moveSequence(m, s, startPos, false);
                }
                // Only a forward loop begins at time 0, so only there may callbacks at that time
                // fire on arrival.
                s.seqFresh = !backwardLoop(loop);
            }
        } else {
            // Going back to an earlier loop (a parent rewinding): start over quietly.
            rewindSequence(m, s);
            if (backwardLoop(loop)) {
                moveSequence(m, s, length, false);
            }
            callbacks = false;
        }
        s.seqLoop = loop;
    }
    // Backward loops count down from the end: with a length of 3, local time 1 is sequence time 2.
    const float target = backwardLoop(loop) ? length - local : local;
    moveSequence(m, s, std::clamp(target, 0.0f, length), callbacks && !backwardLoop(loop));
}

} // namespace

// Time a tween takes up inside a sequence. The delay counts once, ahead of the first loop: a delay
// of 0.5 with 3 loops of 2 seconds gives 6.5.
float TweenOps::span(const TweenCore& c) {
    const int loops = c.loops < 1 ? 1 : c.loops;
    return c.delay + c.duration * static_cast<float>(loops);
}

float TweenOps::sequenceLength(const TweenCore& c) {
    // The cursor is the lower limit, so time reserved after the last item still counts. Items that
    // reach past it make the sequence longer.
    float length = c.seqCursor;
    for (const SequenceItem& item : c.items) {
        const float end = item.tween != nullptr ? item.at + span(*item.tween) : item.at;
        length = std::max(length, end);
    }
    return length;
}

// Needs the duration and vibrato in place, as they set the number of offsets. The strength is
// taken from change, which for a shake holds no end-minus-start difference.
void TweenOps::drawShake(TweenCore& c) {
    const int n = swingCount(c);
    c.points.resize(static_cast<std::size_t>(n));
    Random& random = Random::shared();
    const Vector3 strength = vec(c.change);
    float theta = random.range(0.0f, 360.0f);
    float psi = random.range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // Roughly opposite the previous offset, so the shake keeps crossing the start.
            theta += 180.0f + random.range(-c.randomness, c.randomness);
            psi += 180.0f + random.range(-c.randomness, c.randomness);
        }
        // With 4 offsets the fade gives 1, 0.75, 0.5 and 0.25. The last leg back to the start
        // brings it to rest.
        const float amplitude = c.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float a = theta * Mathf::Deg2Rad;
        const float b = psi * Mathf::Deg2Rad;
        c.points[static_cast<std::size_t>(i)] =
            Vector3{strength.x * std::cos(a), strength.y * std::sin(a), strength.z * std::cos(b)} * amplitude;
    }
}

// Runs once per tween, when it first gets past its delay, so the start value is the one found at
// that moment. A second run would add the start to a relative target again, which is why callers
// test started first.
void TweenOps::start(TweenCore& c) {
    c.started = true;
    switch (c.motion) {
    case TweenMotion::To: {
        read(c, c.from);
        for (int i = 0; i < c.dims; ++i) {
            if (isRotation(c)) {
                // Absolute angles turn the short way round; relative ones turn by exactly that much.
                c.change[i] = c.relative ? c.to[i] : Mathf::deltaAngle(c.from[i], c.to[i]);
                c.to[i] = c.from[i] + c.change[i];
            } else {
                if (c.relative) {
                    // A relative target arrives as an offset and becomes absolute here: from 3
                    // with an offset of 2, it is 5 and the change is 2.
                    c.to[i] = c.from[i] + c.to[i];
                }
                c.change[i] = c.to[i] - c.from[i];
            }
        }
        break;
    }
    case TweenMotion::Punch:
        // The change is left alone, as it already holds the punch that punchOffset() scales.
        read(c, c.from);
        break;
    case TweenMotion::Shake:
        read(c, c.from);
        drawShake(c);
        break;
    case TweenMotion::Jump:
        read(c, c.from);
        for (int i = 0; i < 3; ++i) {
            if (c.relative) {
                c.to[i] = c.from[i] + c.to[i];
            }
            c.change[i] = c.to[i] - c.from[i];
        }
        break;
    case TweenMotion::Path: {
        read(c, c.from);
        const Vector3 origin = vec(c.from);
        // The first point is a place kept for the start position, so the list must not be empty
        // here.
        c.points.front() = origin;
        if (c.relative) {
            for (std::size_t i = 1; i < c.points.size(); ++i) {
                // Relative points are offsets from the start, not from the point before them.
                c.points[i] += origin;
            }
        }
        // Has to follow the edits to the points above, since the table measures them as they
        // stand.
        buildPathTable(c);
        const Vector3 end = c.points.back();
        const Vector3 d = end - origin;
        c.to[0] = end.x;
        c.to[1] = end.y;
        c.to[2] = end.z;
        c.change[0] = d.x;
        c.change[1] = d.y;
        c.change[2] = d.z;
        break;
    }
    case TweenMotion::Call:
        break;
    case TweenMotion::Sequence:
        // Measured at the start, so items added up to this moment are included. advanceTopLevel()
        // calls start() before it first looks at the duration for this reason.
        c.duration = sequenceLength(c);
        c.seqPos = 0.0f;
        c.seqLoop = 0;
        c.seqFresh = true;
        break;
    }
}

void TweenOps::render(TweenManager& m, TweenCore& c, int loop, float local, bool callbacks) {
    if (c.motion == TweenMotion::Sequence) {
        renderSequence(m, c, loop, local, callbacks);
    } else {
        renderValue(c, loop, local);
    }
}

void TweenOps::invoke(std::function<void()>& fn) {
    if (!fn) {
        return;
    }
    // Run a moved-out copy: the callback may replace itself or end its tween while it runs (the slot
    // itself stays valid: slots are freed only once nothing walks the lists). Moving a std::function
    // never allocates.
    std::function<void()> running = std::move(fn);
    // A moved-from std::function is left in an unspecified state. Emptying it makes the later test
    // reliable, and a nested invoke of the same callback does nothing.
    fn = nullptr;
    // An exception that got out would skip endIteration() in the callers and leave the depth
    // raised, so later tweens would stay in m_Pending.
    try {
        running();
    } catch (const std::exception& e) {
        logError(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        logError("tween callback failed");
    }
    // An empty slot means the callback did not install a successor, so it is put back for the next
    // call. Otherwise the new one is kept.
    if (!fn) {
        fn = std::move(running);
    }
}

// Children die with their sequence, nested ones included. The live count is left to the caller,
// since children are not part of it.
void TweenOps::markDead(TweenCore& c) {
    c.state = TweenState::Dead;
    for (SequenceItem& item : c.items) {
        if (item.tween != nullptr) {
            markDead(*item.tween);
        }
    }
}

void TweenOps::clearSlot(TweenCore& c) {
    // Ids are handed out from 1 upwards, so no issued handle matches a slot with id 0.
    c.id = 0;
    c.state = TweenState::Free;
    c.channel = TweenChannel::None;
    c.motion = TweenMotion::To;
    c.mask = 0x7;
    c.dims = 3;
    c.unscaled = c.relative = c.paused = c.delayDone = c.started = c.hasTarget = c.touched = false;
    c.fadeOut = true;
    c.delay = c.delayElapsed = c.duration = c.loopElapsed = 0.0f;
    c.loops = 1;
    c.completedLoops = 0;
    c.loopType = LoopType::Restart;
    c.ease = Ease::Unset;
    c.customEase = nullptr;
    c.target = nullptr;
    c.owner = nullptr;
    c.life.reset();
    for (int i = 0; i < 4; ++i) {
        c.from[i] = c.to[i] = c.change[i] = 0.0f;
    }
    c.vibrato = 10;
    c.elasticity = 1.0f;
    c.randomness = 90.0f;
    c.jumpPower = 0.0f;
    c.numJumps = 1;
    // clear() keeps the memory of the vectors, so the next tween in this slot can often fill them
    // without allocating.
    c.points.clear();
    c.lengths.clear();
    // Dropping the functions now lets go of what they captured, instead of holding it until the
    // slot is used again.
    c.get = nullptr;
    c.set = nullptr;
    c.onComplete = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onKill = nullptr;
    c.parent = nullptr;
    // Only the list is emptied. The child slots themselves must have been released before, as
    // TweenManager::release() does.
    c.items.clear();
    c.seqCursor = c.seqLastAt = c.seqPos = c.childPos = 0.0f;
    c.seqLoop = 0;
    c.seqFresh = true;
}

} // namespace roadlet::engine
