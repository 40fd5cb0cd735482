/*
 * Runs coroutines as tasks of a scheduler that the main thread polls in frame, fixed-step and
 * end-of-frame phases. Each co_await goes through an await_transform, which records the wait in
 * the RoutineTask, and, if the routine must pause, through await_suspend, which arms the wait,
 * hands the routine to the worker or queues its return. While onWorker is set the worker owns the
 * routine; pollFrame takes returned ones back before it checks the waits. Ended tasks stay in
 * m_Tasks, marked finished, until compact removes them, so pointers to a task hold through a
 * phase.
 */
#include "engine/Routine.h"

#include "EngineImpl.h"
#include "RoutineScheduler.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace roadlet::engine {
namespace {

EngineState& engineState() {
    return Engine::current().impl();
}

} // namespace

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) {
            m_Handle.destroy();
        }
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was made but never started.
    if (m_Handle) {
        m_Handle.destroy();
    }
}

// Rethrows the exception in flight to learn its type for the log. Nothing leaves this method, so
// the routine ends as if it had returned, and a parent waiting on it goes on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        logError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        logError("routine ended by an unknown exception");
    }
}

// On the main thread afterResume sees done() and cleans up. On the worker the task is queued
// instead, and as the main thread may free the frame from then on, nothing may touch it after the
// call.
void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineTask* task = h.promise().task;
    if (task != nullptr && task->onWorker.load(std::memory_order_acquire)) {
        // Finished on the worker: the main thread cleans up.
        task->scheduler->returnFromWorker(*task);
    }
}

// This awaiter lives in the routine's frame, and another thread may resume or destroy that frame
// as soon as it is handed over, so no member may be read after toWorker or returnFromWorker.
void Routine::promise_type::WaitAwaiter::await_suspend(Handle) {
    if (task->wait == RoutineWait::Worker) {
        // The hop to the worker thread: the worker resumes us.
        task->scheduler->toWorker(*task);
        return;
    }
    if (task->onWorker.load(std::memory_order_acquire)) {
        task->scheduler->returnFromWorker(*task);
    } else {
        task->scheduler->arm(*task);
    }
}

namespace {
using Awaiter = Routine::promise_type::WaitAwaiter;

Awaiter waitFor(RoutineTask* task, RoutineWait kind, float seconds = 0.0f) {
    task->wait = kind;
    task->waitSeconds = seconds;
    return Awaiter{task, false};
}
} // namespace

Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return waitFor(task, RoutineWait::Seconds, wait.seconds);
}
Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return waitFor(task, RoutineWait::Realtime, wait.seconds);
}
Awaiter Routine::promise_type::await_transform(NextFrame) {
    return waitFor(task, RoutineWait::Frame);
}
Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    return waitFor(task, RoutineWait::EndOfFrame);
}
Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return waitFor(task, RoutineWait::Fixed);
}
Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    // A condition that already holds costs no frame. This first test runs on the routine's current
    // thread, later ones in pollFrame on the main thread. An empty condition does suspend and
    // counts as due when polled.
    if (wait.condition && wait.condition()) {
        return Awaiter{task, true};
    }
    task->condition = std::move(wait.condition);
    return waitFor(task, RoutineWait::Until);
}
Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    if (!wait.condition || !wait.condition()) {
        return Awaiter{task, true};
    }
    task->condition = std::move(wait.condition);
    return waitFor(task, RoutineWait::While);
}
Awaiter Routine::promise_type::await_transform(SlowUpdate) {
    return waitFor(task, RoutineWait::Slow);
}
Awaiter Routine::promise_type::await_transform(Routine child) {
    if (task->onWorker.load(std::memory_order_acquire)) {
        logError(
            "a routine cannot start another routine on the worker thread; come back with ToMainThread first");
        return Awaiter{task, true};
    }
    // The child runs inside this call up to its first wait. It gets the parent's owner and tag, so
    // stopOwner and stopTag reach both, and the parent's id, by which finish finds whom to wake.
    RoutineHandle started = task->scheduler->start(std::move(child), task->owner, task->tag, task->id);
    RoutineTask* childTask = task->scheduler->find(started.id);
    // If the child ended within start, finish passed this routine over because it was still
    // running, so a wait begun now would never end.
    if (childTask == nullptr || childTask->finished) {
        return Awaiter{task, true};
    }
    task->child = started.id;
    return waitFor(task, RoutineWait::Child);
}
Awaiter Routine::promise_type::await_transform(ToWorkerThread) {
    if (task->onWorker.load(std::memory_order_acquire)) {
        return Awaiter{task, true};
    }
    return waitFor(task, RoutineWait::Worker);
}
Awaiter Routine::promise_type::await_transform(ToMainThread) {
    if (!task->onWorker.load(std::memory_order_acquire)) {
        return Awaiter{task, true};
    }
    return waitFor(task, RoutineWait::Main);
}

// ---------------------------------------------------------------- worker

RoutineWorker::~RoutineWorker() {
    {
        // Set under the lock so that run cannot miss it between its test and its sleep. The thread
        // empties the queue before it exits, so join waits for queued routines too.
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void RoutineWorker::post(Routine::Handle handle) {
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(handle);
        if (kOwnThreads && !m_Thread.joinable()) {
            m_Thread = std::thread([this] { run(); });
        }
    }
    m_Wake.notify_one();
}

void RoutineWorker::runQueued() {
    if constexpr (!kOwnThreads) {
        // Work a routine posts while it runs here waits for the next call, as it would wait for
        // the worker thread.
        std::deque<Routine::Handle> queued;
        queued.swap(m_Queue);
        for (Routine::Handle handle : queued) {
            handle.resume();
        }
    }
}

void RoutineWorker::waitIdle() {
    if constexpr (!kOwnThreads) {
        while (!m_Queue.empty()) {
            runQueued();
        }
        return;
    }
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Queue.empty() && !m_Busy; });
}

void RoutineWorker::run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
        if (m_Queue.empty()) {
            return; // stopping
        }
        // m_Busy is set under the same lock as the pop, so waitIdle cannot take a routine about to
        // run for an idle worker.
        Routine::Handle handle = m_Queue.front();
        m_Queue.pop_front();
        m_Busy = true;
        // The lock is off while the routine runs, so post is not blocked. After resume the main
        // thread may have destroyed the frame, so handle is not used again.
        lock.unlock();
        handle.resume();
        lock.lock();
        m_Busy = false;
        if (m_Queue.empty()) {
            m_Idle.notify_all();
        }
    }
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::~RoutineScheduler() {
    clear();
}

// Takes the frame over from routine and runs it at once, so the code up to its first wait is done
// before the caller gets the handle. An empty routine makes no task.
RoutineHandle RoutineScheduler::start(Routine routine, const Component* owner, std::string_view tag,
                                      std::uint64_t parent) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = m_NextId++;
    task->handle = handle;
    task->scheduler = this;
    task->owner = owner;
    if (owner != nullptr) {
        task->ownerLife = owner->lifeToken();
    }
    task->tag = tag;
    task->parent = parent;
    handle.promise().task = task.get();
    // ref stays good when m_Tasks grows, since the vector moves the unique_ptrs and not the tasks.
    RoutineTask& ref = *task;
    m_Tasks.push_back(std::move(task));
    RoutineHandle result{ref.id};
    resume(ref);
    return result;
}

RoutineTask* RoutineScheduler::find(std::uint64_t id) const {
    for (const auto& task : m_Tasks) {
        if (task->id == id) {
            return task.get();
        }
    }
    return nullptr;
}

// running guards a frame whose code is on the stack: a routine that stops itself is just marked by
// cancel, and afterResume destroys it once it has suspended.
void RoutineScheduler::resume(RoutineTask& task) {
    task.wait = RoutineWait::Ready;
    task.running = true;
    task.handle.resume();
    task.running = false;
    afterResume(task);
}

void RoutineScheduler::afterResume(RoutineTask& task) {
    // Tested first, because the worker may be running the frame, and asking done() then would be a
    // race.
    if (task.onWorker.load(std::memory_order_acquire)) {
        return; // the worker has it now
    }
    if (task.handle.done()) {
        finish(task);
    } else if (task.cancelled) {
        destroy(task);
    }
}

void RoutineScheduler::finish(RoutineTask& task) {
    // A routine waiting on this one resumes right away, in the same phase.
    std::uint64_t parent = task.parent;
    // Cleared so that destroy does not make the parent Ready, which would put it off to a
    // pollFrame. If routine 1 waits on routine 2, finish(2) notes parent 1, ends 2, finds 1
    // waiting on child 2 and resumes it here.
    task.parent = 0;
    std::uint64_t id = task.id;
    destroy(task);
    RoutineTask* waiting = parent != 0 ? find(parent) : nullptr;
    if (waiting != nullptr && !waiting->finished && !waiting->cancelled &&
        waiting->wait == RoutineWait::Child && waiting->child == id && !waiting->running) {
        waiting->child = 0;
        resume(*waiting);
    }
}

void RoutineScheduler::destroy(RoutineTask& task) {
    if (task.finished) {
        return;
    }
    // Set before the frame goes: locals destroyed with it may call back into the scheduler, and
    // the test above then turns a second destroy away.
    task.finished = true;
    Routine::Handle handle = task.handle;
    task.handle = nullptr;
    task.condition = nullptr;
    if (handle) {
        handle.destroy();
    }
    // Ended from outside: a routine waiting on this one goes on at the next routine phase.
    if (task.parent != 0) {
        RoutineTask* waiting = find(task.parent);
        if (waiting != nullptr && !waiting->finished && waiting->wait == RoutineWait::Child &&
            waiting->child == task.id) {
            waiting->child = 0;
            waiting->wait = RoutineWait::Ready;
        }
    }
}

// Ends the routine together with the child it waits on, and so on down the chain. A parent waiting
// on it is not cancelled; destroy makes it Ready.
void RoutineScheduler::cancel(RoutineTask& task) {
    if (task.finished) {
        return;
    }
    task.cancelled = true;
    // On the worker its wait is the worker's to write; it is ended when it comes back.
    if (task.running || task.onWorker.load(std::memory_order_acquire)) {
        return; // ends when it next suspends or comes back
    }
    if (task.wait == RoutineWait::Child && task.child != 0) {
        if (RoutineTask* child = find(task.child)) {
            child->parent = 0;
            cancel(*child);
        }
    }
    destroy(task);
}

void RoutineScheduler::stop(std::uint64_t id) {
    if (RoutineTask* task = find(id)) {
        cancel(*task);
    }
}

void RoutineScheduler::stopTag(std::string_view tag) {
    // By index, with the size read anew: destroying a frame may run code that starts routines and
    // so grows m_Tasks.
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->tag == tag) {
            cancel(*m_Tasks[i]);
        }
    }
}

void RoutineScheduler::stopOwner(const Component* owner) {
    if (owner == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->owner == owner) {
            cancel(*m_Tasks[i]);
        }
    }
}

bool RoutineScheduler::running(std::uint64_t id) const {
    const RoutineTask* task = find(id);
    return task != nullptr && !task->finished && !task->cancelled;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(
        m_Tasks.begin(), m_Tasks.end(), [](const auto& t) { return !t->finished && !t->cancelled; }));
}

std::size_t RoutineScheduler::countTag(std::string_view tag) const {
    return static_cast<std::size_t>(std::count_if(m_Tasks.begin(), m_Tasks.end(), [&](const auto& t) {
        return !t->finished && !t->cancelled && t->tag == tag;
    }));
}

// Turns a relative wait into a due time: 2.5 seconds armed at time 10 gives resumeAt 12.5. The
// frame and step stamps keep a Frame, Slow or Fixed wait from being met in the phase that began
// it.
void RoutineScheduler::arm(RoutineTask& task) {
    EngineState& e = engineState();
    task.armedFrame = e.frameCount;
    task.armedFixedStep = m_FixedSteps;
    switch (task.wait) {
    case RoutineWait::Seconds:
        task.resumeAt = e.time + static_cast<double>(task.waitSeconds);
        break;
    case RoutineWait::Realtime:
        task.resumeAt = e.unscaledTime + static_cast<double>(task.waitSeconds);
        break;
    default:
        break;
    }
}

void RoutineScheduler::toWorker(RoutineTask& task) {
    if (!m_Worker) {
        m_Worker = std::make_unique<RoutineWorker>();
    }
    // Must precede post: the worker may resume the routine at once, and its awaits read this flag.
    task.onWorker.store(true, std::memory_order_release);
    m_Worker->post(task.handle);
}

void RoutineScheduler::returnFromWorker(RoutineTask& task) {
    std::lock_guard lock(m_ReturnedMutex);
    m_Returned.push_back(&task);
}

void RoutineScheduler::drainReturned() {
    {
        std::lock_guard lock(m_ReturnedMutex);
        if (m_Returned.empty()) {
            return;
        }
        // Swapped out so that the lock is free while routines resume; any that come back meanwhile
        // wait for the next drain.
        m_ReturnedWork.swap(m_Returned);
    }
    for (RoutineTask* task : m_ReturnedWork) {
        task->onWorker.store(false, std::memory_order_release);
        if (task->handle.done()) {
            finish(*task);
        } else if (task->cancelled || ownerGone(*task)) {
            destroy(*task);
        } else if (task->wait == RoutineWait::Main) {
            resume(*task);
        } else {
            // The time counts from here: a one-second wait begun on the worker and drained at time
            // 20.3 is due at 21.3.
            arm(*task);
        }
    }
    m_ReturnedWork.clear();
}

bool RoutineScheduler::ownerGone(const RoutineTask& task) const {
    if (task.owner == nullptr) {
        return false;
    }
    // The token comes first: once it has expired, owner points at a dead component and must not be
    // followed.
    return task.ownerLife.expired() || task.owner->destroyRequested();
}

void RoutineScheduler::pollFrame() {
    if (m_Worker) {
        m_Worker->runQueued();
    }
    drainReturned();
    EngineState& e = engineState();
    m_SlowTickThisFrame = false;
    if (m_NextSlowAt < 0.0) {
        m_NextSlowAt = e.unscaledTime + m_SlowInterval;
    } else if (e.unscaledTime >= m_NextSlowAt) {
        m_SlowTickThisFrame = true;
        // Missed ticks are dropped: with interval 1, next tick 5 and time 7.3 there is one tick
        // now and the next is set to 8. The interval must be above zero or this loop would not
        // end; setSlowUpdateInterval sees to that.
        while (m_NextSlowAt <= e.unscaledTime) {
            m_NextSlowAt += m_SlowInterval;
        }
    }
    // Routines started during the loop have already run to their first wait and are left for the
    // next frame.
    const std::size_t n = m_Tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.finished || task.running || task.onWorker.load(std::memory_order_acquire)) {
            continue;
        }
        if (task.cancelled || ownerGone(task)) {
            cancel(task);
            continue;
        }
        bool due = false;
        switch (task.wait) {
        case RoutineWait::Ready:
            due = true;
            break;
        case RoutineWait::Seconds:
            due = e.time + kDueSlack >= task.resumeAt;
            break;
        case RoutineWait::Realtime:
            due = e.unscaledTime + kDueSlack >= task.resumeAt;
            break;
        case RoutineWait::Frame:
            due = e.frameCount > task.armedFrame;
            break;
        case RoutineWait::Until:
            due = !task.condition || task.condition();
            break;
        case RoutineWait::While:
            due = !task.condition || !task.condition();
            break;
        case RoutineWait::Slow:
            due = m_SlowTickThisFrame && e.frameCount > task.armedFrame;
            break;
        default:
            break;
        }
        if (due) {
            // Cleared before the resume, since the routine may store a new condition while it
            // runs, and clearing that one would make its wait due too early.
            task.condition = nullptr;
            resume(task);
        }
    }
}

void RoutineScheduler::pollFixed() {
    // Counted first: a wait armed at step 4 is met when the count reaches 5, and one begun during
    // that poll is stamped 5 and must wait for 6.
    ++m_FixedSteps;
    const std::size_t n = m_Tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& task = *m_Tasks[i];
        // onWorker first: the worker may be writing the wait of a routine it runs.
        if (task.finished || task.running || task.onWorker.load(std::memory_order_acquire) ||
            task.wait != RoutineWait::Fixed) {
            continue;
        }
        if (task.cancelled || ownerGone(task)) {
            cancel(task);
        } else if (m_FixedSteps > task.armedFixedStep) {
            resume(task);
        }
    }
}

void RoutineScheduler::pollEndOfFrame() {
    const std::size_t n = m_Tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.finished || task.running || task.onWorker.load(std::memory_order_acquire) ||
            task.wait != RoutineWait::EndOfFrame) {
            continue;
        }
        if (task.cancelled || ownerGone(task)) {
            cancel(task);
        } else {
            resume(task);
        }
    }
}

void RoutineScheduler::compact() {
    // Must run outside the poll loops, which hold indexes and references into m_Tasks. A task with
    // onWorker set is kept, as m_Returned may still point at it.
    auto end = std::remove_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) {
        return task->finished && !task->onWorker.load(std::memory_order_acquire);
    });
    m_Tasks.erase(end, m_Tasks.end());
}

// The worker must be idle before frames are destroyed, as it may be running one, and before
// m_Returned is cleared, as its last routines still add to it.
void RoutineScheduler::clear() {
    for (auto& task : m_Tasks) {
        task->cancelled = true;
    }
    if (m_Worker) {
        m_Worker->waitIdle();
    }
    {
        std::lock_guard lock(m_ReturnedMutex);
        m_Returned.clear();
    }
    for (auto& task : m_Tasks) {
        task->onWorker.store(false);
        task->parent = 0;
        destroy(*task);
    }
    m_Tasks.clear();
    m_Worker.reset();
    m_NextSlowAt = -1.0;
}

// ---------------------------------------------------------------- facade

RoutineHandle Routines::start(Routine routine, Component* owner, std::string_view tag) {
    // On refusal the routine parameter still owns the frame, and its destructor destroys it.
    if (owner != nullptr && (owner->destroyRequested() || !owner->gameObject()->activeInHierarchy())) {
        logWarning("a routine cannot start on the inactive or destroyed object \"" + owner->name() + "\"");
        return {};
    }
    return engineState().routines.start(std::move(routine), owner, tag);
}

void Routines::stop(RoutineHandle handle) {
    engineState().routines.stop(handle.id);
}
void Routines::stopTag(std::string_view tag) {
    engineState().routines.stopTag(tag);
}
void Routines::stopOwner(const Component* owner) {
    engineState().routines.stopOwner(owner);
}
bool Routines::running(RoutineHandle handle) {
    return engineState().routines.running(handle.id);
}
std::size_t Routines::count() {
    return engineState().routines.count();
}
std::size_t Routines::countTag(std::string_view tag) {
    return engineState().routines.countTag(tag);
}
void Routines::setSlowUpdateInterval(float seconds) {
    engineState().routines.setSlowUpdateInterval(seconds);
}

} // namespace roadlet::engine
