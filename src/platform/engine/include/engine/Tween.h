#pragma once
// Tweens: values of engine objects animated over time with an ease curve.
//
//     Tweens::scale(&icon->transform(), 1.0f, 0.5f).setEase(Ease::OutBack).setUpdate(true)
//         .onComplete([this] { hide(); });
//
// The engine owns the running tweens and advances them once a frame in its tween phase (scaled
// tweens first, then unscaled ones). Everything here runs on the main thread.
//
// Timing rules
//   - A tween waits its delay, then starts: its start values are read from the target at that
//     moment (the first update after the delay), so a tween queued behind another starts from
//     wherever the first one left the object. Relative tweens add their end value to the start.
//   - A tween created before the tween phase of a frame is first advanced in that phase with that
//     frame's delta; one created during the tween phase (say, in a completion callback) first moves
//     in the next frame.
//   - An update with a zero (or negative) delta leaves a tween as it is: scaled tweens stand still
//     at time scale 0 (they do not even start), unscaled ones (setUpdate(true)) keep going.
//   - Duration 0 reaches the end on the first update. The last write of every loop is the exact end
//     value (or the exact start for the backward half of a yoyo), whatever the curve. A frame that
//     ends right on a loop's end shows that end; the next loop begins with the next frame.
//   - Loops: setLoops(n) plays n times, -1 forever. Restart jumps back to the start, Yoyo plays
//     back and forth (each way counts as one loop), Incremental starts each loop where the last
//     one ended. Restarting a loop never allocates.
//   - Callbacks: onUpdate after every advance that moved the tween, onStepComplete at the end of
//     every loop (the last one included), onComplete once at the end, onKill whenever the tween
//     ends (after onComplete, or when killed). Setting a callback again replaces it. Callbacks may
//     create and kill tweens, their own included. An exception escaping a callback is logged and
//     the tween carries on as if the callback had returned.
//   - kill(false) ends a tween where it stands (onKill only). kill(true) and complete() jump to the
//     end state (all loops played; for endless loops the end of the current loop), then run
//     onComplete and onKill.
//   - A tween whose target has been deleted (its lifeToken expired) is dropped silently: no write,
//     no callback. Tweens with a null target (plain values through `to`) live until they end.
//   - Delay and update mode are fixed once the tween has been advanced, relative and loop type once
//     it has started; the loop count, the ease and the callbacks may change at any time.
//   - Handles are small values that can be kept after the tween ended: every call is then a no-op
//     and isActive() is false. After an engine reset old handles read as ended too.
//
// Targets
//   Transform tweens target the Transform. kill(target) and isTweening(target) with a component
//   (a Transform, an image, a canvas group) match the tweens of exactly that component; with a
//   GameObject they match the tweens of the object and of every one of its components, its
//   transform included. A sequence matches when any tween inside it matches, and kill(target) then
//   ends the whole sequence.
//
// Kinds
//   move/localMove (+X/Y/Z), anchorPos (+X/Y), scale (+X/Y, or a uniform factor), rotate/localRotate
//   (Euler angles, each axis the short way round unless relative, when the angles are a turn by
//   that much), `to` for any float, Vector2, Vector3 or Color reached through a getter and a setter.
//   Punch (local position, scale, local rotation, anchored position): oscillates around the start
//   with an amplitude that decays linearly to 0, first towards +punch; `vibrato` is the number of
//   swings a second (at least 2 in all), `elasticity` 0..1 scales the swings away from the punch
//   direction (0: only between start and punch). Ends exactly at the start.
//   Shake (same channels): passes through random offsets (Random::shared()) that turn by about
//   180 ± randomness degrees from one to the next, `vibrato` of them a second (at least 2), each
//   within `strength` per axis and fading linearly to nothing with fadeOut; ends exactly at the
//   start. A float strength means the same strength on every axis, except for shakeRotation where
//   it turns about z only. Restart loops draw new offsets.
//   Punch and shake default to Linear (their envelope already decays); other kinds to OutQuad.
//   Jump: x and z move in a straight line, y follows `numJumps` parabolic hops of height
//   `jumpPower` above the straight line; the ease warps the whole motion; ends exactly at the end.
//   Path: a Catmull-Rom curve through the start and the waypoints, run at even speed (progress is
//   spread by arc length; an overshooting ease stops at the ends); ends exactly at the last
//   waypoint. Relative paths take the waypoints as offsets from the start.
//
// Sequences
//   A sequence plays tweens one after another (append), beside the previous one (join), with gaps
//   (appendInterval) and callbacks (appendCallback). Tweens put in a sequence are driven by it:
//   their own update mode is ignored and kill/complete/pause/play on them do nothing; their delay,
//   loops (endless counts as one), ease and callbacks are kept, except onKill, which only the
//   sequence's own tween runs. Build a sequence before it starts (the frame it was created in).
//   A sequence loop that restarts first returns its tweens to their start values (last to first);
//   Incremental loops behave like Restart; in the backward half of a yoyo the tweens run backwards
//   and fire no callbacks. Callbacks fire in the order the items were added. A tween inside whose
//   target died just stops writing; the sequence goes on.

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Vector.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace roadlet::engine {

class Object;
class Transform;
class RectTransform;
struct TweenCore;

enum class LoopType { Restart, Yoyo, Incremental };

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle setEase(Ease ease);
    TweenHandle setEase(EaseCurve curve);
    TweenHandle setDelay(float seconds);
    // count: plays in all (-1 forever, 0 is taken as 1).
    TweenHandle setLoops(int count, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (keeps going at time scale 0).
    TweenHandle setUpdate(bool unscaled);
    TweenHandle setRelative(bool relative = true);
    TweenHandle onComplete(std::function<void()> callback);
    TweenHandle onUpdate(std::function<void()> callback);
    TweenHandle onStepComplete(std::function<void()> callback);
    TweenHandle onKill(std::function<void()> callback);

    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();

    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    // Seconds played in the current loop (the delay not counted).
    float elapsed() const;
    // Seconds of one loop.
    float duration() const;
    // Loops finished so far.
    int completedLoops() const;

    std::uint64_t id() const { return m_Id; }
    bool operator==(const TweenHandle& o) const { return m_Id == o.m_Id; }

private:
    friend class TweenManager;
    friend class Tweens;
    friend class SequenceHandle;
    TweenHandle(TweenCore* core, std::uint64_t id) : m_Core(core), m_Id(id) {}
    TweenCore* live() const;

    TweenCore* m_Core = nullptr;
    std::uint64_t m_Id = 0;
};

class SequenceHandle {
public:
    SequenceHandle() = default;

    // Adds a tween at the end of the sequence.
    SequenceHandle append(TweenHandle tween);
    // Adds a tween starting with the one added last (at the start when empty).
    SequenceHandle join(TweenHandle tween);
    // Adds a tween at a time from the sequence's start.
    SequenceHandle insert(float atSeconds, TweenHandle tween);
    SequenceHandle appendInterval(float seconds);
    SequenceHandle appendCallback(std::function<void()> callback);

    SequenceHandle setDelay(float seconds);
    SequenceHandle setLoops(int count, LoopType type = LoopType::Restart);
    SequenceHandle setUpdate(bool unscaled);
    SequenceHandle onComplete(std::function<void()> callback);
    SequenceHandle onUpdate(std::function<void()> callback);
    SequenceHandle onStepComplete(std::function<void()> callback);
    SequenceHandle onKill(std::function<void()> callback);

    void kill(bool complete = false) { m_Tween.kill(complete); }
    void complete() { m_Tween.complete(); }
    void pause() { m_Tween.pause(); }
    void play() { m_Tween.play(); }
    bool isActive() const { return m_Tween.isActive(); }
    bool isPlaying() const { return m_Tween.isPlaying(); }
    float elapsed() const { return m_Tween.elapsed(); }
    float duration() const { return m_Tween.duration(); }
    int completedLoops() const { return m_Tween.completedLoops(); }

    // The sequence as a tween (to nest it in another sequence or keep it with other handles).
    TweenHandle tween() const { return m_Tween; }
    operator TweenHandle() const { return m_Tween; } // NOLINT(google-explicit-constructor)

private:
    friend class Tweens;
    explicit SequenceHandle(TweenHandle tween) : m_Tween(tween) {}
    TweenHandle m_Tween;
};

// Reads and writes of the value a generic tween animates, as up to four floats.
template <class T>
struct TweenValueTraits;
template <>
struct TweenValueTraits<float> {
    static constexpr int dims = 1;
    static void pack(float v, float* out) { out[0] = v; }
    static float unpack(const float* in) { return in[0]; }
};
template <>
struct TweenValueTraits<Vector2> {
    static constexpr int dims = 2;
    static void pack(Vector2 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vector2 unpack(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValueTraits<Vector3> {
    static constexpr int dims = 3;
    static void pack(Vector3 v, float* out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static Vector3 unpack(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValueTraits<Color> {
    static constexpr int dims = 4;
    static void pack(Color v, float* out) {
        out[0] = v.r;
        out[1] = v.g;
        out[2] = v.b;
        out[3] = v.a;
    }
    static Color unpack(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// The tween library's entry points; all of them work on the current engine's tweens. A
// factory given a null target logs a warning and returns an inactive handle.
class Tweens {
public:
    // World and local position.
    static TweenHandle move(Transform* target, Vector3 end, float duration);
    static TweenHandle moveX(Transform* target, float end, float duration);
    static TweenHandle moveY(Transform* target, float end, float duration);
    static TweenHandle moveZ(Transform* target, float end, float duration);
    static TweenHandle localMove(Transform* target, Vector3 end, float duration);
    static TweenHandle localMoveX(Transform* target, float end, float duration);
    static TweenHandle localMoveY(Transform* target, float end, float duration);
    static TweenHandle localMoveZ(Transform* target, float end, float duration);
    // Anchored position of a UI rectangle.
    static TweenHandle anchorPos(RectTransform* target, Vector2 end, float duration);
    static TweenHandle anchorPosX(RectTransform* target, float end, float duration);
    static TweenHandle anchorPosY(RectTransform* target, float end, float duration);
    // Local scale.
    static TweenHandle scale(Transform* target, Vector3 end, float duration);
    static TweenHandle scale(Transform* target, float end, float duration);
    static TweenHandle scaleX(Transform* target, float end, float duration);
    static TweenHandle scaleY(Transform* target, float end, float duration);
    // World and local Euler angles in degrees.
    static TweenHandle rotate(Transform* target, Vector3 endEuler, float duration);
    static TweenHandle localRotate(Transform* target, Vector3 endEuler, float duration);

    // Any value reached through a getter and a setter: float, Vector2, Vector3 or Color. `target`
    // (may be null) is what the tween belongs to: it ends with it and is found by kill(target).
    template <class T>
    static TweenHandle to(Object* target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        using Traits = TweenValueTraits<T>;
        float packed[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        Traits::pack(end, packed);
        std::function<void(float*)> get;
        std::function<void(const float*)> set;
        if (getter && setter) {
            get = [g = std::move(getter)](float* out) { Traits::pack(g(), out); };
            set = [s = std::move(setter)](const float* in) { s(Traits::unpack(in)); };
        }
        return makeGeneric(target, Traits::dims, std::move(get), std::move(set), packed, duration);
    }

    static TweenHandle punchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle punchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle punchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle punchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f);

    static TweenHandle shakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakePosition(Transform* target, float duration, float strength = 1.0f,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeScale(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeRotation(Transform* target, float duration, float strength = 90.0f,
                                     int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeAnchorPos(RectTransform* target, float duration, Vector2 strength,
                                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle shakeAnchorPos(RectTransform* target, float duration, float strength = 100.0f,
                                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // World / local position.
    static TweenHandle jump(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration);
    static TweenHandle localJump(Transform* target, Vector3 end, float jumpPower, int numJumps,
                                 float duration);
    static TweenHandle path(Transform* target, std::vector<Vector3> waypoints, float duration);
    static TweenHandle localPath(Transform* target, std::vector<Vector3> waypoints, float duration);

    // Calls fn after `delay` seconds (scaled time unless setUpdate(true)). With a target the call is
    // dropped when the target is deleted first.
    static TweenHandle delayedCall(float delay, std::function<void()> fn, Object* target = nullptr);

    static SequenceHandle sequence();

    // Ends every tween of the target (see Targets above); returns how many.
    static int kill(const Object* target, bool complete = false);
    static int killAll(bool complete = false);
    static bool isTweening(const Object* target);
    // Tweens alive (a sequence counts once, with the tweens inside it).
    static std::size_t count();
    // Advances every tween as the engine's tween phase does: scaled ones by `scaledSeconds`, then
    // unscaled ones by `unscaledSeconds` (drives tweens alone, without a whole frame).
    static void advance(float scaledSeconds, float unscaledSeconds);

private:
    static TweenHandle makeGeneric(Object* target, int dims, std::function<void(float*)> get,
                                   std::function<void(const float*)> set, const float* end, float duration);
};

} // namespace roadlet::engine
