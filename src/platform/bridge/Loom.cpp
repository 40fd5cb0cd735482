/*
 * Moves work between threads in both directions: shared queues drained on the main thread, and a
 * counted hand-off to WorkerPool. A queued action lands in the immediate or the delayed list, and
 * Update moves what is due into the component's own lists before running it. Current and Awake
 * record the main thread's id, which now and RunAsync compare with the caller's to decide what
 * they may touch.
 */
#include "bridge/Loom.h"

#include "bridge/WorkerPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <chrono>
#include <exception>

namespace roadlet {

// Whichever thread calls this while there is no dispatcher is recorded as the main thread, so the
// first call must come from the real one.
Loom* Loom::Current() {
    if (_current == nullptr) {
        s_MainThread.store(std::this_thread::get_id());
        engine::GameObject* object = engine::GameObject::create("Loom");
        engine::GameObject::dontDestroyOnLoad(object);
        object->addComponent<Loom>(); // registers itself in Awake
        initialized = true;
    }
    return _current;
}

double Loom::now() {
    if (std::this_thread::get_id() == s_MainThread.load()) {
        return engine::Time::time();
    }
    return s_LastFrameTime.load();
}

void Loom::QueueOnMainThread(Action action) {
    QueueOnMainThread(std::move(action), 0.0f);
}

void Loom::QueueOnMainThread(Action action, float time) {
    if (!action) {
        return;
    }
    if (time == 0.0f) {
        std::lock_guard lock(s_ActionsLock);
        _actions.push_back(std::move(action));
        return;
    }
    // A delay of 2.5 asked for at game time 10 gives 12.5, and the item runs in the first Update
    // whose time is at least that. A negative delay is already due.
    DelayedQueueItem item{now() + time, std::move(action)};
    std::lock_guard lock(s_DelayedLock);
    _delayed.push_back(std::move(item));
}

void Loom::RunAsync(Action a) {
    // Only the main thread may make the scene object (and read which one is current).
    if (std::this_thread::get_id() == s_MainThread.load()) {
        Current();
    }
    // Claim a place: wait while every place is taken, then take one atomically (two callers
    // seeing the same free place must not both take it).
    for (;;) {
        int running = s_NumThreads.load();
        // With 7 running, two callers may both read 7: one exchange makes it 8, the other fails,
        // reads 8 and sleeps. A weak exchange may also fail without cause, which only costs
        // another turn.
        if (running < maxThreads && s_NumThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
        if (running >= maxThreads) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    WorkerPool::shared().submit([a = std::move(a)] {
        try {
            if (a) {
                a();
            }
        } catch (const std::exception& e) {
            engine::logWarning(std::string("Loom.RunAsync: ") + e.what());
        } catch (...) {
            engine::logWarning("Loom.RunAsync: an exception without a message");
        }
        // Comes after the handlers so that the place is given back whether the work returned or
        // threw.
        s_NumThreads.fetch_sub(1);
    });
}

std::size_t Loom::queuedCount() {
    std::size_t count = 0;
    {
        std::lock_guard lock(s_ActionsLock);
        count += _actions.size();
    }
    std::lock_guard lock(s_DelayedLock);
    return count + _delayed.size();
}

// s_NumThreads is left alone, because work still running lowers it itself when it ends.
void Loom::resetToStartup() {
    {
        std::lock_guard lock(s_ActionsLock);
        _actions.clear();
    }
    {
        std::lock_guard lock(s_DelayedLock);
        _delayed.clear();
    }
    _current = nullptr;
    initialized = false;
    s_MainThread.store({});
    s_LastFrameTime.store(0.0);
}

void Loom::Awake() {
    // Made by any means (Current, a scene that carries it): the first live one is the dispatcher.
    if (_current == nullptr) {
        _current = this;
        s_MainThread.store(std::this_thread::get_id());
        s_LastFrameTime.store(engine::Time::time());
    }
}

// Pending actions stay in the shared queues, where the next dispatcher finds them.
void Loom::OnDisable() {
    if (_current == this) {
        _current = nullptr;
    }
}

void Loom::Update() {
    if (_current != this) {
        return; // a second dispatcher drains nothing: the queues are shared
    }
    const double time = engine::Time::time();
    s_LastFrameTime.store(time);
    {
        std::lock_guard lock(s_ActionsLock);
        // The swap keeps the lock short and leaves an empty shared list, so an action may call
        // QueueOnMainThread without deadlock and without changing the list being walked.
        _currentActions.swap(_actions);
    }
    for (Action& action : _currentActions) {
        action();
    }
    _currentActions.clear();
    {
        std::lock_guard lock(s_DelayedLock);
        // Erasing shifts the next item into slot i, so i advances only past items that stay. At
        // time 7, due times 6, 9, 5 leave 9 waiting and run 6, then 5: queue order, not due order.
        for (std::size_t i = 0; i < _delayed.size();) {
            if (time >= _delayed[i].time) {
                _currentDelayed.push_back(std::move(_delayed[i]));
                _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    for (DelayedQueueItem& item : _currentDelayed) {
        item.action();
    }
    _currentDelayed.clear();
}

} // namespace roadlet
