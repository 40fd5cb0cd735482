// The tween factories and the handles game code holds.

#include "TweenCore.h"

#include "EngineImpl.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

namespace {

// Looks the manager up on each call instead of keeping a reference, so factories and handles work
// on whichever engine state is current at that moment.
TweenManager& manager() {
    return EngineState::current().tweens;
}

TweenCore* make(TweenChannel channel, TweenMotion motion, Object* target, float duration) {
    return TweenOps::create(manager(), channel, motion, target, duration);
}

TweenHandle handleOf(TweenCore* c) {
    return TweenOps::handleOf(manager(), c);
}

// Lets a factory refuse a null target before a slot is taken from the manager. `what` is the
// public factory's name, so the warning points at the call that game code made.
bool needsTarget(const void* target, const char* what) {
    if (target == nullptr) {
        logWarning(std::string("Tweens::") + what + ": no target, nothing tweened");
        return false;
    }
    return true;
}

void setVector(float* out, Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Stores the end exactly as requested. Start values are not read here, because the caller can
// still chain setDelay or setRelative; `to` becomes an absolute end only when the tween starts.
TweenHandle makeTo(const char* what, Transform* target, TweenChannel channel, std::uint8_t mask, Vector3 end,
                   float duration) {
    if (!needsTarget(target, what)) {
        return {};
    }
    TweenCore* c = make(channel, TweenMotion::To, target, duration);
    // Bit 0 is x, bit 1 is y and bit 2 is z. Components of `end` outside the mask are fillers that
    // writeChannel replaces with the target's current values.
    c->mask = mask;
    setVector(c->to, end);
    return handleOf(c);
}

// Number of swings for a vibrato given per second, rounded and never below two. Vibrato 10 over
// 0.5 s gives 5; vibrato 3 over 0.2 s gives 0.6, which rounds to 1 and is raised to 2.
int swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
}

// A punch has no end value: the vector goes into `change` rather than `to`, and the mask keeps its
// default of all axes. Negative vibrato becomes 0 and elasticity is held within 0 to 1, so later
// code can rely on those ranges.
TweenHandle makePunch(const char* what, Transform* target, TweenChannel channel, Vector3 punch,
                      float duration, int vibrato, float elasticity) {
    if (!needsTarget(target, what)) {
        return {};
    }
    TweenCore* c = make(channel, TweenMotion::Punch, target, duration);
    setVector(c->change, punch);
    c->vibrato = std::max(0, vibrato);
    c->elasticity = Mathf::clamp01(elasticity);
    // Set explicitly so that the tween does not depend on a default ease. A setEase on the
    // returned handle still replaces it.
    c->ease = Ease::Linear;
    return handleOf(c);
}

// Like a punch, a shake keeps its per-axis strength in `change` and has no end value. Randomness
// is clamped to 0 to 180 and negative vibrato to 0 before either is used.
TweenHandle makeShake(const char* what, Transform* target, TweenChannel channel, float duration,
                      Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!needsTarget(target, what)) {
        return {};
    }
    TweenCore* c = make(channel, TweenMotion::Shake, target, duration);
    setVector(c->change, strength);
    c->vibrato = std::max(0, vibrato);
    c->randomness = std::clamp(randomness, 0.0f, 180.0f);
    c->fadeOut = fadeOut;
    // This must come after vibrato is clamped, since the reserve below sizes the offsets from
    // c->vibrato. It reads c->duration, the value held by the tween, rather than the parameter.
    c->ease = Ease::Linear;
    // The offsets are drawn when the tween starts (and again on restart loops) into this space.
    c->points.reserve(static_cast<std::size_t>(swings(c->vibrato, c->duration)));
    return handleOf(c);
}

// Travels to `end` like a plain move, with the hop described separately by jumpPower and numJumps.
// A negative jump count is stored as 0.
TweenHandle makeJump(const char* what, Transform* target, TweenChannel channel, Vector3 end, float power,
                     int jumps, float duration) {
    if (!needsTarget(target, what)) {
        return {};
    }
    TweenCore* c = make(channel, TweenMotion::Jump, target, duration);
    setVector(c->to, end);
    c->jumpPower = power;
    c->numJumps = std::max(0, jumps);
    return handleOf(c);
}

// Prepares both tables of a path up front so that a running frame need not grow them. With 3
// waypoints, `points` gets room for 4 entries (the start plus 3) and `lengths` for 3 * 12 + 1 =
// 37, one per sample and one for the beginning.
TweenHandle makePath(const char* what, Transform* target, TweenChannel channel,
                     std::vector<Vector3> waypoints, float duration) {
    if (!needsTarget(target, what)) {
        return {};
    }
    TweenCore* c = make(channel, TweenMotion::Path, target, duration);
    c->points.reserve(waypoints.size() + 1);
    // The placeholder has to be pushed before the waypoints, because the start is expected at
    // index 0 and the given waypoints follow from index 1.
    c->points.push_back(Vector3{}); // the start, read when the tween starts
    c->points.insert(c->points.end(), waypoints.begin(), waypoints.end());
    c->lengths.reserve(waypoints.size() * static_cast<std::size_t>(kPathSamples) + 1);
    return handleOf(c);
}

} // namespace

// ---- factories

TweenHandle Tweens::move(Transform* target, Vector3 end, float duration) {
    return makeTo("move", target, TweenChannel::Position, 0x7, end, duration);
}
TweenHandle Tweens::moveX(Transform* target, float end, float duration) {
    // The zeros for y and z never reach the target: mask 0x1 selects x alone. The other
    // single-axis factories work the same way with 0x2 for y and 0x4 for z.
    return makeTo("moveX", target, TweenChannel::Position, 0x1, {end, 0.0f, 0.0f}, duration);
}
TweenHandle Tweens::moveY(Transform* target, float end, float duration) {
    return makeTo("moveY", target, TweenChannel::Position, 0x2, {0.0f, end, 0.0f}, duration);
}
TweenHandle Tweens::moveZ(Transform* target, float end, float duration) {
    return makeTo("moveZ", target, TweenChannel::Position, 0x4, {0.0f, 0.0f, end}, duration);
}
TweenHandle Tweens::localMove(Transform* target, Vector3 end, float duration) {
    return makeTo("localMove", target, TweenChannel::LocalPosition, 0x7, end, duration);
}
TweenHandle Tweens::localMoveX(Transform* target, float end, float duration) {
    return makeTo("localMoveX", target, TweenChannel::LocalPosition, 0x1, {end, 0.0f, 0.0f}, duration);
}
TweenHandle Tweens::localMoveY(Transform* target, float end, float duration) {
    return makeTo("localMoveY", target, TweenChannel::LocalPosition, 0x2, {0.0f, end, 0.0f}, duration);
}
TweenHandle Tweens::localMoveZ(Transform* target, float end, float duration) {
    return makeTo("localMoveZ", target, TweenChannel::LocalPosition, 0x4, {0.0f, 0.0f, end}, duration);
}
TweenHandle Tweens::anchorPos(RectTransform* target, Vector2 end, float duration) {
    // Mask 0x3 covers both axes of an anchored position. The RectTransform parameter type matters,
    // because the channel code casts the stored target back to RectTransform without checking.
    return makeTo("anchorPos", target, TweenChannel::AnchorPos, 0x3, Vector3(end), duration);
}
TweenHandle Tweens::anchorPosX(RectTransform* target, float end, float duration) {
    return makeTo("anchorPosX", target, TweenChannel::AnchorPos, 0x1, {end, 0.0f, 0.0f}, duration);
}
TweenHandle Tweens::anchorPosY(RectTransform* target, float end, float duration) {
    return makeTo("anchorPosY", target, TweenChannel::AnchorPos, 0x2, {0.0f, end, 0.0f}, duration);
}
TweenHandle Tweens::scale(Transform* target, Vector3 end, float duration) {
    return makeTo("scale", target, TweenChannel::LocalScale, 0x7, end, duration);
}
TweenHandle Tweens::scale(Transform* target, float end, float duration) {
    // A uniform scale is written on all three axes, so unlike scaleX and scaleY it overwrites
    // whatever else changes the scale meanwhile.
    return makeTo("scale", target, TweenChannel::LocalScale, 0x7, {end, end, end}, duration);
}
TweenHandle Tweens::scaleX(Transform* target, float end, float duration) {
    return makeTo("scaleX", target, TweenChannel::LocalScale, 0x1, {end, 0.0f, 0.0f}, duration);
}
TweenHandle Tweens::scaleY(Transform* target, float end, float duration) {
    return makeTo("scaleY", target, TweenChannel::LocalScale, 0x2, {0.0f, end, 0.0f}, duration);
}
TweenHandle Tweens::rotate(Transform* target, Vector3 endEuler, float duration) {
    return makeTo("rotate", target, TweenChannel::Euler, 0x7, endEuler, duration);
}
TweenHandle Tweens::localRotate(Transform* target, Vector3 endEuler, float duration) {
    return makeTo("localRotate", target, TweenChannel::LocalEuler, 0x7, endEuler, duration);
}

// Tweens a value that is reached only through callbacks. A null target is accepted here, unlike in
// the transform factories, but both callbacks must be set. `end` must point to at least `dims`
// floats, and `dims` must not exceed 4, the size of the tween's value arrays.
TweenHandle Tweens::makeGeneric(Object* target, int dims, std::function<void(float*)> get,
                                std::function<void(const float*)> set, const float* end, float duration) {
    if (!get || !set) {
        logWarning("Tweens::to: a getter and a setter are needed, nothing tweened");
        return {};
    }
    TweenCore* c = make(TweenChannel::Generic, TweenMotion::To, target, duration);
    c->dims = dims;
    c->get = std::move(get);
    c->set = std::move(set);
    // Copied because the tween outlives this call, while `end` need only be valid during it.
    std::copy(end, end + dims, c->to);
    return handleOf(c);
}

// Works on the local position, so the punch is expressed in the parent's space; there is no
// world-space variant among these factories.
TweenHandle Tweens::punchPosition(Transform* target, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return makePunch("punchPosition", target, TweenChannel::LocalPosition, punch, duration, vibrato,
                     elasticity);
}
TweenHandle Tweens::punchScale(Transform* target, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
    return makePunch("punchScale", target, TweenChannel::LocalScale, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::punchRotation(Transform* target, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return makePunch("punchRotation", target, TweenChannel::LocalEuler, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::punchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato,
                                   float elasticity) {
    return makePunch("punchAnchorPos", target, TweenChannel::AnchorPos, Vector3(punch), duration, vibrato,
                     elasticity);
}

TweenHandle Tweens::shakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return makeShake("shakePosition", target, TweenChannel::LocalPosition, duration, strength, vibrato,
                     randomness, fadeOut);
}
// A single strength is spread evenly over x, y and z, then handed to the vector overload.
TweenHandle Tweens::shakePosition(Transform* target, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return shakePosition(target, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                         fadeOut);
}
TweenHandle Tweens::shakeScale(Transform* target, float duration, Vector3 strength, int vibrato,
                               float randomness, bool fadeOut) {
    return makeShake("shakeScale", target, TweenChannel::LocalScale, duration, strength, vibrato, randomness,
                     fadeOut);
}
TweenHandle Tweens::shakeScale(Transform* target, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
    return shakeScale(target, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::shakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return makeShake("shakeRotation", target, TweenChannel::LocalEuler, duration, strength, vibrato,
                     randomness, fadeOut);
}
// Unlike the scalar position and scale shakes, a single strength here turns the target around z
// only: 30 becomes {0, 0, 30}.
TweenHandle Tweens::shakeRotation(Transform* target, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return shakeRotation(target, duration, Vector3{0.0f, 0.0f, strength}, vibrato, randomness, fadeOut);
}
TweenHandle Tweens::shakeAnchorPos(RectTransform* target, float duration, Vector2 strength, int vibrato,
                                   float randomness, bool fadeOut) {
    return makeShake("shakeAnchorPos", target, TweenChannel::AnchorPos, duration, Vector3(strength), vibrato,
                     randomness, fadeOut);
}
TweenHandle Tweens::shakeAnchorPos(RectTransform* target, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    return shakeAnchorPos(target, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}

TweenHandle Tweens::jump(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration) {
    return makeJump("jump", target, TweenChannel::Position, end, jumpPower, numJumps, duration);
}
TweenHandle Tweens::localJump(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration) {
    return makeJump("localJump", target, TweenChannel::LocalPosition, end, jumpPower, numJumps, duration);
}
// The waypoints are taken by value and moved on, so the caller's own vector can change afterwards
// without affecting the tween.
TweenHandle Tweens::path(Transform* target, std::vector<Vector3> waypoints, float duration) {
    return makePath("path", target, TweenChannel::Position, std::move(waypoints), duration);
}
TweenHandle Tweens::localPath(Transform* target, std::vector<Vector3> waypoints, float duration) {
    return makePath("localPath", target, TweenChannel::LocalPosition, std::move(waypoints), duration);
}

// A tween with no channel and no duration, whose delay does the waiting and whose completion does
// the work. Because `fn` is stored in onComplete, calling onComplete on the returned handle
// replaces the delayed function instead of adding to it. A negative delay counts as 0, and the
// target is optional.
TweenHandle Tweens::delayedCall(float delay, std::function<void()> fn, Object* target) {
    TweenCore* c = make(TweenChannel::None, TweenMotion::Call, target, 0.0f);
    c->delay = delay > 0.0f ? delay : 0.0f;
    c->onComplete = std::move(fn);
    return handleOf(c);
}

// Starts with no target and zero length; the duration grows as tweens and intervals are added
// through the SequenceHandle.
SequenceHandle Tweens::sequence() {
    return SequenceHandle(handleOf(make(TweenChannel::None, TweenMotion::Sequence, nullptr, 0.0f)));
}

int Tweens::kill(const Object* target, bool complete) {
    return manager().killMatching(target, complete, false);
}

// There is no target to match, so null is passed along with true as the last argument; kill passes
// false there.
int Tweens::killAll(bool complete) {
    return manager().killMatching(nullptr, complete, true);
}

bool Tweens::isTweening(const Object* target) {
    return manager().isTweening(target);
}

std::size_t Tweens::count() {
    return manager().activeCount();
}

// Both clocks are handed over because each tween picks its own through setUpdate.
void Tweens::advance(float scaledSeconds, float unscaledSeconds) {
    manager().update(scaledSeconds, unscaledSeconds);
}

// ---- handles

TweenCore* TweenHandle::live() const {
    // Every handle method goes through here before touching the tween. Slots are reused, so the
    // pointer alone cannot tell whether the slot still holds this handle's tween; the id is passed
    // along to settle that. Setters on an ended tween therefore do nothing, and getters fall back
    // to false or zero.
    if (m_Core == nullptr) {
        return nullptr;
    }
    return manager().resolve(m_Core, m_Id);
}

TweenHandle TweenHandle::setEase(Ease ease) {
    if (TweenCore* c = live()) {
        c->ease = ease;
    }
    return *this;
}

// The enum value and the curve have to be set together: INTERNAL_Custom selects the custom curve
// and customEase holds it. A later setEase with a named ease changes only the enum.
TweenHandle TweenHandle::setEase(EaseCurve curve) {
    if (TweenCore* c = live()) {
        c->ease = Ease::INTERNAL_Custom;
        c->customEase = std::move(curve);
    }
    return *this;
}

TweenHandle TweenHandle::setDelay(float seconds) {
    // The delay is fixed once the tween has been advanced, even if it is still waiting. Later
    // calls are ignored without a warning.
    if (TweenCore* c = live(); c != nullptr && !c->touched && !c->started) {
        c->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

TweenHandle TweenHandle::setLoops(int count, LoopType type) {
    if (TweenCore* c = live()) {
        // Any negative count means endless and is stored as -1, while 0 is raised to 1. So -5
        // gives -1, 0 gives 1 and 3 stays 3.
        c->loops = count < 0 ? -1 : std::max(1, count);
        // The count may change while the tween runs, but the loop type may not, since switching it
        // midway would change how loops already under way are interpreted.
        if (!c->started) {
            c->loopType = type;
        }
    }
    return *this;
}

TweenHandle TweenHandle::setUpdate(bool unscaled) {
    // The clock can be chosen only before the first advance, so that one tween never mixes scaled
    // and unscaled time.
    if (TweenCore* c = live(); c != nullptr && !c->touched) {
        c->unscaled = unscaled;
    }
    return *this;
}

TweenHandle TweenHandle::setRelative(bool relative) {
    // Relative is settled when the tween starts, because `to` is then turned into an absolute end.
    // It can still be changed during the delay, unlike the delay itself.
    if (TweenCore* c = live(); c != nullptr && !c->started) {
        c->relative = relative;
    }
    return *this;
}

// Holds one callback, not a list: a second call replaces the first. The other callback setters
// below behave the same way.
TweenHandle TweenHandle::onComplete(std::function<void()> callback) {
    if (TweenCore* c = live()) {
        c->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle TweenHandle::onUpdate(std::function<void()> callback) {
    if (TweenCore* c = live()) {
        c->onUpdate = std::move(callback);
    }
    return *this;
}

TweenHandle TweenHandle::onStepComplete(std::function<void()> callback) {
    if (TweenCore* c = live()) {
        c->onStepComplete = std::move(callback);
    }
    return *this;
}

TweenHandle TweenHandle::onKill(std::function<void()> callback) {
    if (TweenCore* c = live()) {
        c->onKill = std::move(callback);
    }
    return *this;
}

// Goes through the manager instead of changing the state here, since the manager owns the lists
// and decides when the slot is freed.
void TweenHandle::kill(bool complete) {
    if (TweenCore* c = live()) {
        manager().kill(c, complete);
    }
}

// Only raises a flag. The tween keeps its slot and its progress, so it remains active and play()
// resumes it from the same point.
void TweenHandle::pause() {
    if (TweenCore* c = live()) {
        c->paused = true;
    }
}

void TweenHandle::play() {
    if (TweenCore* c = live()) {
        c->paused = false;
    }
}

bool TweenHandle::isActive() const {
    return live() != nullptr;
}

bool TweenHandle::isPlaying() const {
    const TweenCore* c = live();
    // Means "not paused" rather than "moving": a tween still waiting out its delay counts as
    // playing.
    return c != nullptr && !c->paused;
}

// Time within the current loop, not since creation; the delay and finished loops are not added.
// Combine it with completedLoops for overall progress.
float TweenHandle::elapsed() const {
    const TweenCore* c = live();
    return c != nullptr ? c->loopElapsed : 0.0f;
}

float TweenHandle::duration() const {
    const TweenCore* c = live();
    if (c == nullptr) {
        return 0.0f;
    }
    // Until a sequence starts, its children can still be changed through their own handles, for
    // example with setDelay, and that does not update the stored duration. The length is therefore
    // worked out afresh from the items.
    if (c->motion == TweenMotion::Sequence && !c->started) {
        return TweenOps::sequenceLength(*c);
    }
    return c->duration;
}

int TweenHandle::completedLoops() const {
    const TweenCore* c = live();
    return c != nullptr ? c->completedLoops : 0;
}

// ---- sequences

namespace {
// The sequence behind a handle when it can still be built: alive, not started and not inside another.
TweenCore* editable(TweenCore* c, const char* what) {
    // An ended sequence is ignored silently; the warning below is kept for one that exists but can
    // no longer be built.
    if (c == nullptr) {
        return nullptr;
    }
    // `touched` is checked besides `started`, so a sequence waiting out its delay is already
    // closed to changes. A nested one is closed too, because its parent has placed later items
    // using its length.
    if (c->motion != TweenMotion::Sequence || c->started || c->touched || c->parent != nullptr) {
        logWarning(std::string("SequenceHandle::") + what +
                   ": the sequence has started or is nested; ignored");
        return nullptr;
    }
    return c;
}
} // namespace

// Places a tween at a fixed time, with negative times raised to 0. The append cursor does not
// move, so a later append ignores what was inserted here. append and join also go through this
// method, which makes it the one place where a child is checked and adopted.
SequenceHandle SequenceHandle::insert(float atSeconds, TweenHandle tween) {
    TweenCore* s = editable(m_Tween.live(), "insert");
    TweenCore* c = tween.live();
    if (s == nullptr) {
        return *this;
    }
    // Refuses the sequence itself, a tween that already has a parent, and one that has begun to
    // run. A child must have a single parent and be untouched, because from here on the sequence
    // drives its time.
    if (c == nullptr || c == s || c->state != TweenState::Alive || c->parent != nullptr || c->started ||
        c->touched) {
        logWarning("SequenceHandle: only a fresh tween that is in no sequence can be added; ignored");
        return *this;
    }
    const float at = std::max(0.0f, atSeconds);
    // Adoption comes before the item is recorded, so the items list does not refer to a tween
    // still treated as independent.
    manager().adopt(s, c);
    s->items.push_back(SequenceItem{c, at, {}});
    s->duration = TweenOps::sequenceLength(*s);
    return *this;
}

// Adds the tween at the cursor and moves the cursor past its full span, delay and loops included.
// Appending a 1 s tween to an empty sequence puts it at 0 and the cursor at 1. Settings that alter
// the child's length should be made before this call, because the span is read here.
SequenceHandle SequenceHandle::append(TweenHandle tween) {
    TweenCore* s = editable(m_Tween.live(), "append");
    if (s == nullptr) {
        return *this;
    }
    const std::size_t before = s->items.size();
    const float at = s->seqCursor;
    insert(at, tween);
    // insert may refuse the tween, and returns the same handle either way. A grown list is the
    // sign of success; without this check, back() could be an older item or the list could be
    // empty.
    if (s->items.size() > before) {
        s->seqLastAt = at;
        s->seqCursor = at + TweenOps::span(*s->items.back().tween);
    }
    return *this;
}

// Starts the tween together with the last appended one. After a 1 s append at 0, joining a 2 s
// tween places it at 0 and moves the cursor to max(1, 2) = 2; joining a 0.5 s tween would leave it
// at 1. seqLastAt stays put, so several joins share the same start.
SequenceHandle SequenceHandle::join(TweenHandle tween) {
    TweenCore* s = editable(m_Tween.live(), "join");
    if (s == nullptr) {
        return *this;
    }
    const std::size_t before = s->items.size();
    const float at = s->seqLastAt;
    insert(at, tween);
    if (s->items.size() > before) {
        s->seqCursor = std::max(s->seqCursor, at + TweenOps::span(*s->items.back().tween));
    }
    return *this;
}

// Moves only the cursor and adds no item, so the pause shows as a gap before the next append.
// seqLastAt is unchanged, so a join after an interval still lines up with the last appended tween.
SequenceHandle SequenceHandle::appendInterval(float seconds) {
    if (TweenCore* s = editable(m_Tween.live(), "appendInterval")) {
        s->seqCursor += std::max(0.0f, seconds);
        s->duration = TweenOps::sequenceLength(*s);
    }
    return *this;
}

// Recorded as an item with a null tween at the current cursor. It takes no time, so the cursor
// stays and the next append begins at the same moment.
SequenceHandle SequenceHandle::appendCallback(std::function<void()> callback) {
    if (TweenCore* s = editable(m_Tween.live(), "appendCallback")) {
        s->items.push_back(SequenceItem{nullptr, s->seqCursor, std::move(callback)});
    }
    return *this;
}

// These wrappers pass the setting to the underlying tween and return a SequenceHandle, so that
// append and join can still be chained. The limits of the TweenHandle setters apply unchanged.
SequenceHandle SequenceHandle::setDelay(float seconds) {
    m_Tween.setDelay(seconds);
    return *this;
}
SequenceHandle SequenceHandle::setLoops(int count, LoopType type) {
    m_Tween.setLoops(count, type);
    return *this;
}
SequenceHandle SequenceHandle::setUpdate(bool unscaled) {
    m_Tween.setUpdate(unscaled);
    return *this;
}
SequenceHandle SequenceHandle::onComplete(std::function<void()> callback) {
    m_Tween.onComplete(std::move(callback));
    return *this;
}
SequenceHandle SequenceHandle::onUpdate(std::function<void()> callback) {
    m_Tween.onUpdate(std::move(callback));
    return *this;
}
SequenceHandle SequenceHandle::onStepComplete(std::function<void()> callback) {
    m_Tween.onStepComplete(std::move(callback));
    return *this;
}
SequenceHandle SequenceHandle::onKill(std::function<void()> callback) {
    m_Tween.onKill(std::move(callback));
    return *this;
}

} // namespace roadlet::engine
