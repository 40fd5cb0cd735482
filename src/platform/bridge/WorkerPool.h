#pragma once
// A small pool of worker threads for Loom::RunAsync: threads are started as work needs them (up to
// the pool's size) and wait for more work afterwards; the pool joins them when it goes. A build
// without threads of its own (engine/Threads.h) runs the work at once on the caller's thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace roadlet {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t size) : m_Size(size) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `work`; a free worker (or a new one, while fewer than the size run) takes it.
    void submit(std::function<void()> work);

    // The pool Loom uses, as big as its cap.
    static WorkerPool& shared();

private:
    void workerLoop();

    const std::size_t m_Size;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
    std::vector<std::thread> m_Threads;
    std::size_t m_Idle = 0;
    bool m_Stopping = false;
};

} // namespace roadlet
