// The store of running tweens: slot blocks, the per-frame advance, kills and clean-up.

#include "TweenCore.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

namespace {
// Ids are unique across managers, so a handle kept over an engine reset never finds a new tween.
std::uint64_t g_NextTweenId = 1;
constexpr std::size_t kBlockSize = 64;
// A very short looping tween after a long frame would otherwise run its callbacks without end.
constexpr int kMaxLoopEndsPerUpdate = 1000;

// Gives the game object behind a target: the object itself, or the one a component sits on. For
// other targets the result is null, so a kill by game object does not find them.
const GameObject* ownerOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        return object;
    }
    if (auto* component = dynamic_cast<Component*>(target)) {
        return component->gameObject();
    }
    return nullptr;
}
} // namespace

// Remembering the next id here lets resolve() tell handles of this manager from those of an
// earlier one.
TweenManager::TweenManager() : m_FirstId(g_NextTweenId) {}

TweenManager::~TweenManager() = default;

TweenCore* TweenManager::allocate() {
    if (m_Free.empty()) {
        auto block = std::make_unique<TweenCore[]>(kBlockSize);
        // The free list can hold every slot, so handing slots back never allocates.
        m_Free.reserve((m_Blocks.size() + 1) * kBlockSize);
        // Pushed in reverse, so the first slot handed out is block[0] and later ones follow in
        // memory order.
        for (std::size_t i = kBlockSize; i-- > 0;) {
            m_Free.push_back(&block[i]);
        }
        m_Blocks.push_back(std::move(block));
    }
    TweenCore* core = m_Free.back();
    m_Free.pop_back();
    core->id = g_NextTweenId++;
    core->state = TweenState::Alive;
    return core;
}

// Children must go back first, because clearSlot() empties the item list and with it the last way
// to reach them.
void TweenManager::release(TweenCore* core) {
    for (SequenceItem& item : core->items) {
        if (item.tween != nullptr) {
            release(item.tween);
        }
    }
    TweenOps::clearSlot(*core);
    m_Free.push_back(core);
}

// While a walk is running, new tweens wait in m_Pending, so m_Active keeps its length and order
// under the index loops. They count as live at once.
void TweenManager::enlist(TweenCore* core) {
    (m_Depth > 0 ? m_Pending : m_Active).push_back(core);
    ++m_LiveCount;
}

TweenHandle TweenManager::handleOf(TweenCore* core) const {
    return core == nullptr ? TweenHandle{} : TweenHandle(core, core->id);
}

// The order of these tests matters. An id below m_FirstId may come with a pointer into blocks that
// a destroyed manager has freed, so the id is compared before the slot is read.
TweenCore* TweenManager::resolve(TweenCore* core, std::uint64_t id) const {
    // Only look at the slot when the id says it came from this manager.
    if (core == nullptr || id < m_FirstId || core->id != id || !core->running()) {
        return nullptr;
    }
    return core;
}

// The slot is not freed here, since callers further up may still be using it. collect() frees it
// when the outermost endIteration() runs, so a call belongs between beginIteration() and
// endIteration().
void TweenManager::retire(TweenCore* core) {
    TweenOps::markDead(*core);
    --m_LiveCount;
    m_NeedsCollect = true;
}

// From here on the child is driven and released by its sequence. It leaves the live count, and its
// pointer is dropped from the list at the next collect().
void TweenManager::adopt(TweenCore* sequence, TweenCore* child) {
    child->parent = sequence;
    child->childPos = 0.0f;
    --m_LiveCount;
    m_NeedsCollect = true;
}

void TweenManager::endIteration() {
    if (--m_Depth > 0) {
        return;
    }
    // Pending tweens join before collect() runs, so one that was created and killed during the
    // same walk is freed in this pass too.
    if (!m_Pending.empty()) {
        m_Active.insert(m_Active.end(), m_Pending.begin(), m_Pending.end());
        m_Pending.clear();
    }
    if (m_NeedsCollect) {
        collect();
    }
}

void TweenManager::collect() {
    m_NeedsCollect = false;
    std::erase_if(m_Active, [this](TweenCore* core) {
        // Releasing a sequence also clears its children, including their parent pointer. A child
        // that stands later in the list is therefore recognised by its Free state, and testing
        // that first keeps it from being released twice.
        if (core->state == TweenState::Free || core->parent != nullptr) {
            return true; // released with its sequence, or driven by one
        }
        if (core->state == TweenState::Dead) {
            release(core);
            return true;
        }
        return false;
    });
}

void TweenManager::update(float scaledDelta, float unscaledDelta) {
    beginIteration();
    // The count stays valid for both passes: additions go to m_Pending, and removals wait for
    // endIteration().
    const std::size_t n = m_Active.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_Active[i]->unscaled) {
            advanceTopLevel(m_Active[i], scaledDelta);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (m_Active[i]->unscaled) {
            advanceTopLevel(m_Active[i], unscaledDelta);
        }
    }
    endIteration();
}

void TweenManager::advanceTopLevel(TweenCore* c, float delta) {
    // Written as !(delta > 0) so that a NaN delta is turned away along with zero and negative
    // ones. On a zero delta nothing starts and no callback runs.
    if (c->state != TweenState::Alive || c->parent != nullptr || c->paused || !(delta > 0.0f)) {
        return;
    }
    // Must come before start() and render(), which go through the raw target pointer.
    if (!TweenOps::targetAlive(*c)) {
        retire(c);
        return;
    }
    c->touched = true;
    if (!c->delayDone) {
        c->delayElapsed += delta;
        if (c->delayElapsed < c->delay) {
            return;
        }
        // What is left of the frame after the delay goes into the first loop. With a delay of 0.5,
        // 0.45 elapsed and a delta of 0.1, the tween starts 0.05 in.
        delta = c->delayElapsed - c->delay;
        c->delayDone = true;
    }
    if (!c->started) {
        TweenOps::start(*c);
    }
    c->loopElapsed += delta;
    // One turn handles one loop end or the final partial loop. With a duration of 0.2, many loops
    // and 0.5 elapsed, two turns render loop ends and the third renders at 0.1 and returns.
    for (int loopEnds = 0;; ++loopEnds) {
        const int loop = c->completedLoops;
        if (c->duration > 0.0f && c->loopElapsed < c->duration) {
            TweenOps::render(*this, *c, loop, c->loopElapsed, true);
            if (c->state == TweenState::Alive) {
                TweenOps::invoke(c->onUpdate);
            }
            return;
        }
        TweenOps::render(*this, *c, loop, c->duration, true);
        if (c->state != TweenState::Alive) {
            return;
        }
        TweenOps::invoke(c->onUpdate);
        if (c->state != TweenState::Alive) {
            return;
        }
        ++c->completedLoops;
        // Negative loops run without end, and 0 counts as 1. This is decided before onStepComplete
        // runs, so changing the loop count in that callback does not alter the outcome of this
        // loop end.
        const bool last = c->loops >= 0 && c->completedLoops >= std::max(1, c->loops);
        TweenOps::invoke(c->onStepComplete);
        if (c->state != TweenState::Alive) {
            return;
        }
        if (last) {
            // Leaving Alive first makes a kill() from the two callbacks return at once, so they
            // are not run a second time.
            c->state = TweenState::Completing;
            TweenOps::invoke(c->onComplete);
            TweenOps::invoke(c->onKill);
            retire(c);
            return;
        }
        // A looping shake gets new offsets for its next loop. A yoyo keeps its points, since the
        // backward half has to retrace the same path.
        if (c->motion == TweenMotion::Shake && c->loopType != LoopType::Yoyo) {
            TweenOps::drawShake(*c);
        }
        if (c->duration > 0.0f) {
            c->loopElapsed -= c->duration;
            if (loopEnds >= kMaxLoopEndsPerUpdate) {
                // The remainder is shorter than one loop, so the next turn renders a partial loop
                // and leaves.
                c->loopElapsed = std::fmod(c->loopElapsed, c->duration);
            }
            if (c->loopElapsed <= 0.0f) {
                // A frame that ends right on a loop's end shows that end; the next loop starts with
                // the next frame.
                c->loopElapsed = 0.0f;
                return;
            }
        } else {
            // A zero-length tween with a finite count plays its remaining loops in this same
            // frame: with 3 loops, onStepComplete runs three times.
            c->loopElapsed = 0.0f;
            if (c->loops < 0) {
                return; // an endless zero-length loop plays once a frame
            }
        }
    }
}

void TweenManager::kill(TweenCore* c, bool complete) {
    if (c == nullptr || c->state != TweenState::Alive || c->parent != nullptr) {
        return;
    }
    // Even a single kill counts as a walk: tweens created by its callbacks go to m_Pending, and
    // the slot stays valid until endIteration().
    beginIteration();
    if (!TweenOps::targetAlive(*c)) {
        retire(c);
        endIteration();
        return;
    }
    // Completing from here on: kills from inside the callbacks below change nothing.
    c->state = TweenState::Completing;
    if (complete) {
        c->delayDone = true;
        if (!c->started) {
            TweenOps::start(*c);
        }
        // Index of the loop to end on: 3 loops give 2, and an endless tween ends its current loop.
        // A yoyo with 2 loops gives 1, a backward loop, so completing it lands on the start value.
        const int last = c->loops < 0 ? c->completedLoops : std::max(1, c->loops) - 1;
        TweenOps::render(*this, *c, last, c->duration, true);
        c->completedLoops = last + 1;
        c->loopElapsed = c->duration;
        TweenOps::invoke(c->onComplete);
    }
    TweenOps::invoke(c->onKill);
    retire(c);
    endIteration();
}

// A sequence matches as soon as one item does, at whatever depth, so killing by target ends the
// whole sequence and not just that item.
bool TweenManager::matches(const TweenCore* c, const Object* target, bool targetIsGameObject) const {
    if (c->motion == TweenMotion::Sequence) {
        return std::any_of(c->items.begin(), c->items.end(), [&](const SequenceItem& item) {
            return item.tween != nullptr && matches(item.tween, target, targetIsGameObject);
        });
    }
    // Pointers alone are not enough: a new object can sit at the address of a destroyed one, so an
    // expired life token rules out a match.
    if (!c->hasTarget || c->life.expired()) {
        return false;
    }
    return targetIsGameObject ? c->owner == target : c->target == target;
}

int TweenManager::killMatching(const Object* target, bool complete, bool all) {
    if (!all && target == nullptr) {
        return 0;
    }
    // Held open over the whole visit, so the endIteration() inside each kill() neither merges nor
    // erases while the lists are being indexed.
    beginIteration();
    const bool isObject = target != nullptr && dynamic_cast<const GameObject*>(target) != nullptr;
    int killed = 0;
    const auto visit = [&](std::vector<TweenCore*>& list, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            TweenCore* c = list[i];
            if (c->state != TweenState::Alive || c->parent != nullptr) {
                continue;
            }
            if (!TweenOps::targetAlive(*c)) {
                retire(c); // dead targets go quietly and are not counted
                continue;
            }
            if (all || matches(c, target, isObject)) {
                kill(c, complete);
                ++killed;
            }
        }
    };
    // Tweens made by the callbacks of these kills are left alone.
    visit(m_Active, m_Active.size());
    visit(m_Pending, m_Pending.size());
    endIteration();
    return killed;
}

bool TweenManager::isTweening(const Object* target) const {
    if (target == nullptr) {
        return false;
    }
    const bool isObject = dynamic_cast<const GameObject*>(target) != nullptr;
    const auto any = [&](const std::vector<TweenCore*>& list) {
        return std::any_of(list.begin(), list.end(), [&](const TweenCore* c) {
            return c->running() && c->parent == nullptr && matches(c, target, isObject);
        });
    };
    // Pending tweens already count as running, so a tween made in a callback is reported before
    // the walk ends.
    return any(m_Active) || any(m_Pending);
}

void TweenManager::clear() {
    if (m_Depth > 0) {
        // Called from a callback: end everything now, free the slots once the walk is over.
        for (auto* list : {&m_Active, &m_Pending}) {
            for (TweenCore* c : *list) {
                if (c->running() && c->parent == nullptr) {
                    TweenOps::markDead(*c);
                }
            }
        }
        m_LiveCount = 0;
        m_NeedsCollect = true;
        return;
    }
    for (auto* list : {&m_Active, &m_Pending}) {
        for (TweenCore* c : *list) {
            // Children are skipped while their parent is set and released through it. Once that
            // has happened they read as Free, which stops a second release.
            if (c->state != TweenState::Free && c->parent == nullptr) {
                release(c);
            }
        }
        list->clear();
    }
    m_LiveCount = 0;
    m_NeedsCollect = false;
}

TweenCore* TweenOps::create(TweenManager& m, TweenChannel channel, TweenMotion motion, Object* target,
                            float duration) {
    TweenCore* c = m.allocate();
    c->channel = channel;
    c->motion = motion;
    c->dims = channel == TweenChannel::AnchorPos ? 2 : 3;
    c->mask = channel == TweenChannel::AnchorPos ? 0x3 : 0x7;
    // Negative and NaN durations become 0, which the advance treats as a loop that ends
    // immediately.
    c->duration = duration > 0.0f ? duration : 0.0f;
    if (target != nullptr) {
        c->target = target;
        c->hasTarget = true;
        // The token answers later whether the target still exists without touching the target
        // itself.
        c->life = target->lifeToken();
        c->owner = ownerOf(target);
    }
    m.enlist(c);
    return c;
}

TweenHandle TweenOps::handleOf(const TweenManager& m, TweenCore* c) {
    return m.handleOf(c);
}

} // namespace roadlet::engine
