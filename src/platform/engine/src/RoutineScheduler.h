#pragma once
// The routine scheduler behind engine/Routine.h.

#include "engine/Routine.h"
#include "engine/Threads.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace roadlet::engine {

class Component;
class RoutineScheduler;

enum class RoutineWait {
    Ready,
    Seconds,
    Realtime,
    Frame,
    EndOfFrame,
    Fixed,
    Until,
    While,
    Slow,
    Child,
    Worker,
    Main
};

struct RoutineTask {
    std::uint64_t id = 0;
    Routine::Handle handle = nullptr;
    RoutineScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    std::string tag;

    // The wait (and its seconds, condition and child) is written by the thread that runs the
    // routine: while onWorker is set the main thread must not read it.
    RoutineWait wait = RoutineWait::Ready;
    float waitSeconds = 0.0f; // the raw wait, armed on the main thread
    double resumeAt = 0.0;
    std::uint64_t armedFrame = 0;
    std::uint64_t armedFixedStep = 0;
    std::function<bool()> condition;
    std::uint64_t child = 0;
    std::uint64_t parent = 0;

    // True from the hop to the worker until the main thread takes the routine back.
    std::atomic<bool> onWorker{false};
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

// One background thread that runs routines between ToWorkerThread and their next wait. A build
// without threads of its own (engine/Threads.h) keeps them queued, and the scheduler runs them on
// the main thread at its next frame phase (runQueued).
class RoutineWorker {
public:
    ~RoutineWorker();
    void post(Routine::Handle handle);
    // Without threads of its own: resumes the routines queued so far (main thread). Does nothing
    // where a thread runs them.
    void runQueued();
    // Waits until nothing is queued or running on the worker.
    void waitIdle();

private:
    void run();
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Routine::Handle> m_Queue;
    bool m_Busy = false;
    bool m_Stop = false;
    std::thread m_Thread;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle start(Routine routine, const Component* owner, std::string_view tag,
                        std::uint64_t parent = 0);
    void stop(std::uint64_t id);
    void stopTag(std::string_view tag);
    void stopOwner(const Component* owner);
    bool running(std::uint64_t id) const;
    std::size_t count() const;
    std::size_t countTag(std::string_view tag) const;

    // Called by the awaiters (possibly on the worker thread for returnFromWorker and finish).
    void arm(RoutineTask& task);
    void toWorker(RoutineTask& task);
    void returnFromWorker(RoutineTask& task);
    RoutineTask* find(std::uint64_t id) const;

    // Frame phases.
    void pollFrame();
    void pollFixed();
    void pollEndOfFrame();
    void compact();
    void setSlowUpdateInterval(float seconds) { m_SlowInterval = seconds > 0.0f ? seconds : 1.0f; }
    void fixedStepDone() { ++m_FixedSteps; }
    // Ends every routine (engine teardown).
    void clear();

    double slowUpdateInterval() const { return m_SlowInterval; }

private:
    void resume(RoutineTask& task);
    void afterResume(RoutineTask& task);
    void finish(RoutineTask& task);
    void destroy(RoutineTask& task);
    void cancel(RoutineTask& task);
    void drainReturned();
    bool ownerGone(const RoutineTask& task) const;

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
    std::uint64_t m_NextId = 1;
    std::uint64_t m_FixedSteps = 0;
    double m_SlowInterval = 1.0;
    double m_NextSlowAt = -1.0;
    bool m_SlowTickThisFrame = false;

    std::mutex m_ReturnedMutex;
    std::vector<RoutineTask*> m_Returned;
    std::vector<RoutineTask*> m_ReturnedWork;
    std::unique_ptr<RoutineWorker> m_Worker;
};

} // namespace roadlet::engine
