#pragma once
// The inside of a tween: one slot type for every kind, so the manager can keep them in reusable
// blocks and a running frame never allocates.

#include "TweenManager.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace roadlet::engine {

class GameObject;

// What a tween writes.
enum class TweenChannel : std::uint8_t {
    None,          // delayed calls and sequences
    Position,      // world position
    LocalPosition, // local position
    AnchorPos,     // anchored position of a RectTransform
    LocalScale,
    Euler,      // world Euler angles
    LocalEuler, // local Euler angles
    Generic,    // through a getter and a setter
};

// How the written value follows the tween's progress.
enum class TweenMotion : std::uint8_t { To, Punch, Shake, Jump, Path, Call, Sequence };

enum class TweenState : std::uint8_t {
    Free,       // slot unused
    Alive,      // running, waiting or paused
    Completing, // in its final callbacks
    Dead,       // ended; the slot is freed when nothing walks the lists any more
};

struct SequenceItem {
    TweenCore* tween = nullptr; // null: a callback
    float at = 0.0f;            // seconds from the sequence's start
    std::function<void()> callback;
};

struct TweenCore {
    std::uint64_t id = 0;
    TweenState state = TweenState::Free;
    TweenChannel channel = TweenChannel::None;
    TweenMotion motion = TweenMotion::To;
    std::uint8_t mask = 0x7; // components written (x, y, z bits) for the transform channels
    int dims = 3;            // floats in the value

    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    bool delayDone = false;
    bool started = false;
    bool hasTarget = false;
    bool touched = false; // advanced at least once (its update mode and delay are fixed from then)
    bool fadeOut = true;

    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float duration = 0.0f;
    float loopElapsed = 0.0f;
    int loops = 1; // -1: forever
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    EaseCurve customEase;

    Object* target = nullptr;
    const GameObject* owner = nullptr; // the target's game object, for kill by object
    std::weak_ptr<const void> life;

    float from[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float to[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // the requested end until the start, then the absolute end
    float change[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    // Punch, shake, jump and path parameters.
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    float jumpPower = 0.0f;
    int numJumps = 1;
    std::vector<Vector3> points; // shake offsets, or the path's points (start first)
    std::vector<float> lengths;  // the path's cumulative arc lengths at its samples

    std::function<void(float*)> get;
    std::function<void(const float*)> set;

    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onKill;

    // Sequences, and tweens inside them.
    TweenCore* parent = nullptr;
    std::vector<SequenceItem> items;
    float seqCursor = 0.0f; // where the next append goes
    float seqLastAt = 0.0f; // where the last appended tween starts (for join)
    float seqPos = 0.0f;    // sequence time the items were last brought to
    int seqLoop = 0;        // the loop seqPos belongs to
    bool seqFresh = true;   // nothing of the current forward pass has run yet
    float childPos = 0.0f;  // inside a sequence: the own time it was last brought to

    bool running() const { return state == TweenState::Alive || state == TweenState::Completing; }
};

// A tween value's first three floats as a vector.
inline Vector3 asVector3(const float* f) {
    return {f[0], f[1], f[2]};
}

// Samples per path segment for the arc-length table.
inline constexpr int kPathSamples = 12;

// The per-kind work, shared by the manager and the factories.
struct TweenOps {
    // A new tween in the manager's lists (not yet advanced).
    static TweenCore* create(TweenManager& m, TweenChannel channel, TweenMotion motion, Object* target,
                             float duration);
    static TweenHandle handleOf(const TweenManager& m, TweenCore* c);
    static bool targetAlive(const TweenCore& c) { return !c.hasTarget || !c.life.expired(); }
    // Reads the start values (and, for shakes, draws the offsets).
    static void start(TweenCore& c);
    // Brings the tween to `local` seconds into loop `loop` and writes the value.
    static void render(TweenManager& m, TweenCore& c, int loop, float local, bool callbacks);
    // Own length: delay plus all loops (endless counts as one).
    static float span(const TweenCore& c);
    // Sequences: the length of one loop from their items.
    static float sequenceLength(const TweenCore& c);
    static void drawShake(TweenCore& c);
    // Runs a callback held by a tween so that the callback may replace or end it.
    static void invoke(std::function<void()>& fn);
    // Ends a tween and everything inside it without callbacks.
    static void markDead(TweenCore& c);
    // Resets a slot for reuse (children of a sequence included are handed back to the manager).
    static void clearSlot(TweenCore& c);
};

} // namespace roadlet::engine
