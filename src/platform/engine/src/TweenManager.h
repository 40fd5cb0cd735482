#pragma once
// The engine's store of running tweens (one per engine, advanced in the tween phase).

#include "engine/Tween.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace roadlet::engine {

struct TweenCore;

// The engine's store of running tweens. Tweens live in fixed slots that are reused, so a running
// frame allocates nothing.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Once a frame: tweens on scaled time advance by scaledDelta, then unscaled ones.
    void update(float scaledDelta, float unscaledDelta);
    // Drops every tween without callbacks (engine reset).
    void clear();
    // Tweens alive, as Tweens::count().
    std::size_t activeCount() const { return m_LiveCount; }

private:
    friend class Tweens;
    friend class TweenHandle;
    friend class SequenceHandle;
    friend struct TweenOps;

    TweenCore* allocate();
    void release(TweenCore* core);
    void enlist(TweenCore* core);
    TweenHandle handleOf(TweenCore* core) const;
    TweenCore* resolve(TweenCore* core, std::uint64_t id) const;
    void kill(TweenCore* core, bool complete);
    // Ends a tween without callbacks.
    void retire(TweenCore* core);
    // Hands a tween over to a sequence.
    void adopt(TweenCore* sequence, TweenCore* child);
    void advanceTopLevel(TweenCore* core, float delta);
    void beginIteration() { ++m_Depth; }
    void endIteration();
    void collect();
    int killMatching(const Object* target, bool complete, bool all);
    bool isTweening(const Object* target) const;
    bool matches(const TweenCore* core, const Object* target, bool targetIsGameObject) const;

    std::vector<std::unique_ptr<TweenCore[]>> m_Blocks;
    std::vector<TweenCore*> m_Free;
    std::vector<TweenCore*> m_Active;
    std::vector<TweenCore*> m_Pending; // made while iterating; joins m_Active afterwards
    std::uint64_t m_FirstId = 0;       // ids below this belong to an earlier manager
    std::size_t m_LiveCount = 0;
    int m_Depth = 0; // > 0 while an update or a kill walks the lists
    bool m_NeedsCollect = false;
};

} // namespace roadlet::engine
