// The per-kind work of a tween: reading its start, writing its value, its callbacks and its slot.
#include "TweenCore.h"

#include "TweenChannels.h"
#include "TweenSequence.h"
#include "TweenShapes.h"
#include "engine/Log.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace roadlet::engine {

namespace {

// Eased progress through loop `loop` at `local` seconds: exactly 0 and 1 at the ends; the backward
// half of a yoyo runs the curve backwards.
float progress(const TweenCore& c, int loop, float local) {
    // Loops count from 0, so a yoyo runs loops 0, 2, 4 forwards and 1, 3, 5 backwards.
    const bool backward = c.loopType == LoopType::Yoyo && (loop % 2) == 1;
    // A tween without length is at the end of its loop at once; leaving here also keeps a zero
    // duration away from the ease.
    if (c.duration <= 0.0f) {
        return backward ? 0.0f : 1.0f;
    }
    // Time is mirrored, not the result: 0.25 s into a backward loop of 1 s reads the curve at 0.75
    // s, so the way back retraces the way out.
    const float t = backward ? c.duration - local : local;
    // The end is returned as a literal 1 because renderValue compares with 1.0f to land exactly on
    // the target.
    if (t >= c.duration) {
        return 1.0f;
    }
    if (t <= 0.0f) {
        return 0.0f;
    }
    return evaluate(c.ease, t, 0.0f, 1.0f, c.duration, c.customEase);
}

// Works out the value from the stored start, the loop and the time, never from the value last
// written, so loops and times can be rendered in any order, backwards too.
void renderValue(TweenCore& c, int loop, float local) {
    const float e = progress(c, loop, local);
    // Incremental loops each begin where the previous one ended: with from 0 and change 10, loop 2
    // at e 0.5 gives 0 + 10 * 2.5 = 25.
    const float shift = c.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    switch (c.motion) {
    case TweenMotion::To:
        for (int i = 0; i < c.dims; ++i) {
            // The last value is copied from `to`, since from + change may miss it by a rounding
            // error.
            v[i] = (e == 1.0f && shift == 0.0f) ? c.to[i] : c.from[i] + c.change[i] * (e + shift);
        }
        break;
    // Both shapes are offsets around the start value and end at zero offset, so `shift` has no
    // part in them.
    case TweenMotion::Punch:
    case TweenMotion::Shake: {
        const Vector3 r =
            asVector3(c.from) + (c.motion == TweenMotion::Punch ? punchOffset(c, e) : shakeOffset(c, e));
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
            // The whole part of `hops` counts finished hops and q is the progress within the
            // current one: 2 jumps at e 0.75 give hops 1.5 and q 0.5, the top of the second hop.
            const float hops = e * static_cast<float>(c.numJumps);
            const float q = hops - std::floor(hops);
            // The parabola 4q(1 - q) is 0 at each landing and 1 halfway, so jumpPower is the
            // height above the straight line between the ends.
            v[1] += c.jumpPower * 4.0f * q * (1.0f - q);
        }
        break;
    }
    case TweenMotion::Path: {
        // An ease may overshoot, but the path has no points beyond its ends, so the value waits
        // there.
        const float p = std::clamp(e, 0.0f, 1.0f);
        const Vector3 r = pathPoint(c, p) + asVector3(c.change) * shift;
        v[0] = r.x;
        v[1] = r.y;
        v[2] = r.z;
        break;
    }
    case TweenMotion::Call:
    case TweenMotion::Sequence:
        return;
    }
    writeChannel(c, v);
}

} // namespace

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5 s. Loop counts
// below 1 count as a single loop.
float TweenOps::span(const TweenCore& c) {
    const int loops = c.loops < 1 ? 1 : c.loops;
    return c.delay + c.duration * static_cast<float>(loops);
}

// Fixes the start value and derives `to` and `change` from it. It must run once per use of a slot:
// a relative target is turned into an absolute one in place, so a second call would add the start
// again.
void TweenOps::start(TweenCore& c) {
    c.started = true;
    switch (c.motion) {
    case TweenMotion::To: {
        readChannel(c, c.from);
        for (int i = 0; i < c.dims; ++i) {
            if (isRotationChannel(c)) {
                // Absolute angles turn the short way round; relative ones turn by exactly that much.
                c.change[i] = c.relative ? c.to[i] : Mathf::deltaAngle(c.from[i], c.to[i]);
                // `to` is rebuilt from the turn so both agree: from 350 to 10 turns by 20 and ends
                // at 370, which keeps the final exact copy from jumping back a full turn.
                c.to[i] = c.from[i] + c.change[i];
            } else {
                if (c.relative) {
                    c.to[i] = c.from[i] + c.to[i];
                }
                c.change[i] = c.to[i] - c.from[i];
            }
        }
        break;
    }
    // `change` is left alone here because punchOffset reads it as the strength, which has to be
    // set before the start.
    case TweenMotion::Punch:
        readChannel(c, c.from);
        break;
    case TweenMotion::Shake:
        readChannel(c, c.from);
        drawShake(c);
        break;
    case TweenMotion::Jump:
        readChannel(c, c.from);
        for (int i = 0; i < 3; ++i) {
            if (c.relative) {
                c.to[i] = c.from[i] + c.to[i];
            }
            c.change[i] = c.to[i] - c.from[i];
        }
        break;
    case TweenMotion::Path: {
        readChannel(c, c.from);
        const Vector3 origin = asVector3(c.from);
        // The first point is a place kept for the start, so the list must not be empty; the
        // relative shift below therefore begins at index 1.
        c.points.front() = origin;
        if (c.relative) {
            for (std::size_t i = 1; i < c.points.size(); ++i) {
                c.points[i] += origin;
            }
        }
        // The table measures the final points, so it has to follow both the new start and the
        // relative shift.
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
        // The length comes from the items, replacing any earlier duration, so they have to be in
        // place before the start.
        c.duration = sequenceLength(c);
        c.seqPos = 0.0f;
        c.seqLoop = 0;
        c.seqFresh = true;
        break;
    }
}

// `callbacks` matters only to sequences, which pass it on to their items; a plain tween's own
// callbacks are left to the caller.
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
    // A moved-from std::function has an unspecified state; emptying it makes the test after the
    // call show whether the callback installed a successor.
    fn = nullptr;
    // An exception ends here in the log, so one failing callback does not stop the walk over the
    // other tweens.
    try {
        running();
    } catch (const std::exception& e) {
        logError(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        logError("tween callback failed");
    }
    // The callback goes back for later loops or frames unless it has put a new one in its place.
    if (!fn) {
        fn = std::move(running);
    }
}

// Reaches through nested sequences. Only the state changes: callbacks, items and values stay in
// the slot until clearSlot.
void TweenOps::markDead(TweenCore& c) {
    c.state = TweenState::Dead;
    for (SequenceItem& item : c.items) {
        if (item.tween != nullptr) {
            markDead(*item.tween);
        }
    }
}

// Puts the slot back to its defaults so that nothing of the last tween leaks into the next one. A
// new field of TweenCore that a tween changes needs its reset here too.
void TweenOps::clearSlot(TweenCore& c) {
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
    // clear() keeps the capacity, so a reused slot can often refill its points without allocating.
    c.points.clear();
    c.lengths.clear();
    c.get = nullptr;
    c.set = nullptr;
    // Emptying the callbacks also releases whatever they had captured.
    c.onComplete = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onKill = nullptr;
    c.parent = nullptr;
    // This drops the item entries only; the tweens they point to are not cleared here.
    c.items.clear();
    c.seqCursor = c.seqLastAt = c.seqPos = c.childPos = 0.0f;
    c.seqLoop = 0;
    c.seqFresh = true;
}

} // namespace roadlet::engine
