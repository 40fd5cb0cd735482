// Sequences moving their items: forwards with callbacks, backwards quietly, loop by loop.
#include "TweenSequence.h"

#include <algorithm>

namespace roadlet::engine {

namespace {

// A tween inside a sequence brought to `pos` seconds of its own time.
void seekChild(TweenManager& m, TweenCore& c, float pos, bool forward, bool callbacks) {
    if (!c.running() || !TweenOps::targetAlive(c)) {
        return;
    }
    const float prev = c.childPos;
    // An unstarted tween goes on even at an unchanged position, since its first visit at 0 still
    // has to start it.
    if (c.started && pos == prev) {
        return;
    }
    c.childPos = pos;
    // Inside the delay a started tween can only have been moved back, so it shows its start value
    // again; one that never started leaves its target untouched.
    if (pos < c.delay) {
        if (c.started) {
            TweenOps::render(m, c, 0, 0.0f, false);
            c.completedLoops = 0;
            c.loopElapsed = 0.0f;
        }
        return;
    }
    // The start value is read when the sequence first gets here, so the tween continues from what
    // earlier items left behind.
    if (!c.started) {
        c.delayDone = true;
        TweenOps::start(c);
    }
    const int loops = c.loops < 1 ? 1 : c.loops;
    const float x = pos - c.delay;
    // These defaults stand for the end of the last loop. With duration 2 and 3 loops, x 5 gives k
    // 2 and local 1, while x 6 gives k 3 and keeps loop 2 at local 2 instead of opening a fourth
    // loop.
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
    // The value is written before the callbacks below, so they see the new state.
    TweenOps::render(m, c, loop, local, callbacks && forward);
    const float span = TweenOps::span(c);
    // Counts the loops finished by position p: with delay 1, duration 2 and 3 loops, p 5.5 gives
    // 4.5 / 2, so 2. The span test comes first so that rounding in the division cannot lose the
    // last loop.
    const auto loopsDoneAt = [&](float p) {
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
    c.completedLoops = now;
    c.loopElapsed = local;
    if (!callbacks || !forward) {
        return;
    }
    TweenOps::invoke(c.onUpdate);
    // One long step may cross several loop ends, and each gets its call; running() is asked again
    // because a callback may end the tween.
    for (int i = before; i < now && c.running(); ++i) {
        TweenOps::invoke(c.onStepComplete);
    }
    // Comparing both positions with the span makes this fire on the crossing, not on later visits
    // at the end.
    if (prev < span && pos >= span && c.running()) {
        TweenOps::invoke(c.onComplete);
    }
}

// Moves the items of a sequence to sequence time `target` within the current loop.
void moveSequence(TweenManager& m, TweenCore& s, float target, bool callbacks) {
    const float prev = s.seqPos;
    const bool fresh = s.seqFresh;
    // A fresh loop accepts a move of no length, so items at its very start get their turn;
    // otherwise an unchanged position does nothing.
    if (target > prev || (fresh && target >= prev)) {
        s.seqFresh = false;
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            // Checked before each item, as a callback of the one before may have ended the
            // sequence.
            if (!s.running()) {
                return;
            }
            SequenceItem& item = s.items[i];
            if (item.tween == nullptr) {
                // The range excludes prev and includes target, so a callback at 1 fires once over
                // the moves 0 to 1 and 1 to 2. A fresh loop includes prev as well, or a callback
                // at 0 would be missed.
                const bool reached = (fresh ? item.at >= prev : item.at > prev) && item.at <= target;
                if (callbacks && reached && item.callback) {
                    TweenOps::invoke(item.callback);
                }
                continue;
            }
            const float span = TweenOps::span(*item.tween);
            if (target < item.at && !item.tween->started) {
                continue;
            }
            // An item at 2 with span 3 gets position 2 at sequence time 4 and stays at 3 from time
            // 5 on, where seekChild sees no change and returns.
            seekChild(m, *item.tween, std::clamp(target - item.at, 0.0f, span), true, callbacks);
        }
    } else if (target < prev) {
        // Backwards runs from the last item to the first, so where several drive the same value
        // the earliest writes last.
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
    // A sequence ended by a callback keeps its old position.
    if (s.running()) {
        s.seqPos = target;
    }
}

// Every item back to its start values, last to first, so the first item's start wins.
void rewindSequence(TweenManager& m, TweenCore& s) {
    // Items stay `started`, so the next loop replays from the start values first read instead of
    // reading them again.
    for (std::size_t i = s.items.size(); i-- > 0;) {
        SequenceItem& item = s.items[i];
        if (item.tween != nullptr && item.tween->started) {
            seekChild(m, *item.tween, 0.0f, false, false);
        }
    }
    s.seqPos = 0.0f;
    s.seqFresh = true;
}

} // namespace

void renderSequence(TweenManager& m, TweenCore& s, int loop, float local, bool callbacks) {
    const float length = s.duration;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // As for a single tween, the odd loops of a yoyo run backwards.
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
                // Stepping to the next yoyo loop already leaves the items at its starting end. A
                // step from loop 0 to 2 does not: they stand at `length` but must begin at 0,
                // hence the quiet move.
                const float startPos = backwardLoop(loop) ? length : 0.0f;
                if (s.seqPos != startPos) {
                    moveSequence(m, s, startPos, false);
                }
                s.seqFresh = !backwardLoop(loop);
            }
        } else {
            // Going back to an earlier loop (a parent rewinding): start over quietly.
            rewindSequence(m, s);
            // A backward loop begins at the far end, so the items are brought there before the
            // final move.
            if (backwardLoop(loop)) {
                moveSequence(m, s, length, false);
            }
            callbacks = false;
        }
        s.seqLoop = loop;
    }
    // In a backward loop, local 1 of length 4 is sequence time 3.
    const float target = backwardLoop(loop) ? length - local : local;
    moveSequence(m, s, std::clamp(target, 0.0f, length), callbacks && !backwardLoop(loop));
}

// Starts from the cursor, so the length can reach past the last item; a callback counts as a point
// in time. Cursor 2 and an item at 1 with span 3 give 4.
float TweenOps::sequenceLength(const TweenCore& c) {
    float length = c.seqCursor;
    for (const SequenceItem& item : c.items) {
        const float end = item.tween != nullptr ? item.at + span(*item.tween) : item.at;
        length = std::max(length, end);
    }
    return length;
}

} // namespace roadlet::engine
