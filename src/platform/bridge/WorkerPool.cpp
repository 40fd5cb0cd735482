#include "bridge/WorkerPool.h"

#include "bridge/Loom.h"
#include "engine/Threads.h"

namespace roadlet {

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_Lock);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (std::thread& t : m_Threads) {
        t.join();
    }
}

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(Loom::maxThreads);
    return pool;
}

void WorkerPool::submit(std::function<void()> work) {
    if constexpr (!engine::kOwnThreads) {
        work(); // no threads of our own: the caller's thread does it now
        return;
    }
    {
        std::lock_guard lock(m_Lock);
        m_Queue.push_back(std::move(work));
        // Every idle worker may already have been woken for earlier work: only the queue's excess
        // over the idle workers needs new threads.
        if (m_Queue.size() > m_Idle && m_Threads.size() < m_Size) {
            m_Threads.emplace_back([this] { workerLoop(); });
        }
    }
    m_Wake.notify_one();
}

void WorkerPool::workerLoop() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        ++m_Idle;
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
        --m_Idle;
        if (m_Queue.empty()) {
            return; // stopping, nothing left
        }
        std::function<void()> work = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace roadlet
