#pragma once
// The main-thread dispatcher. Host callbacks arrive on host threads; they hand their work to the
// game through QueueOnMainThread, and the dispatcher runs it on the main thread during a frame.
//
// The queues are process-wide and each sits under its own lock, so a host thread never touches a
// scene object: it only appends to a list. The component on the scene object "Loom" (kept across
// scene loads) drains them in its Update, running the actions outside the locks, in queue order;
// an action queued by an action runs in the next frame. Work queued from a host thread during
// frame k therefore runs in frame k (when it came before the drain) or in frame k + 1.
//
// Delayed actions wait on scaled game time (they stand still at time scale 0). A host thread cannot
// read the engine's clock, so it measures from the game time of the last drain.

#include "engine/Component.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace roadlet {

class Loom : public engine::Component {
public:
    using Action = std::function<void()>;

    // Most RunAsync work running at once; a further call waits until one ends.
    static constexpr int maxThreads = 8;

    // The dispatcher (main thread only): made on first use on a scene object "Loom" that survives
    // scene loads.
    static Loom* Current();
    // Safe from any thread.
    static void QueueOnMainThread(Action action);
    // `time` seconds of scaled game time from now (0: next drain).
    static void QueueOnMainThread(Action action, float time);
    // Runs `a` on a worker thread, at most maxThreads at once (the caller waits for a free place);
    // an exception thrown by `a` is swallowed.
    static void RunAsync(Action a);
    static int numThreads() { return s_NumThreads.load(); }
    // Actions waiting for the next drain, delayed ones included (safe from any thread).
    static std::size_t queuedCount();

    // Pending actions dropped, no dispatcher remembered (between tests).
    static void resetToStartup();

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    struct DelayedQueueItem {
        double time = 0.0;
        Action action;
    };
    static double now();

    static inline Loom* _current = nullptr;
    static inline bool initialized = false;
    static inline std::atomic<int> s_NumThreads{0};
    static inline std::atomic<std::thread::id> s_MainThread{};
    // Game time of the last drain, for delays asked for off the main thread.
    static inline std::atomic<double> s_LastFrameTime{0.0};

    static inline std::mutex s_ActionsLock;
    static inline std::vector<Action> _actions;
    static inline std::mutex s_DelayedLock;
    static inline std::vector<DelayedQueueItem> _delayed;

    std::vector<Action> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
};

} // namespace roadlet
