/*
 * Tests the engine's coroutine scheduler by starting small routines, stepping frames by hand and
 * comparing what the routines left behind. The routines write through references into a string
 * trace or a counter owned by the test, so these must outlive the routine's last resume. Starting
 * runs a routine on the spot up to its first wait; after that it moves when the test steps the
 * engine or, on a hop, when the worker thread picks it up. Counts therefore include the run made
 * by the start itself. The threaded tests poll in bounded loops, so a routine that does not come
 * back fails the test instead of hanging it.
 */
#include "EngineFixture.h"

#include "engine/Routine.h"
#include "engine/Threads.h"

#include <atomic>
#include <thread>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

class RoutineScheduling : public EngineFixture {
protected:
    // A fixture member rather than a local, so it still exists when TearDown runs after the test
    // body. Routines hold a reference to it, not a copy.
    std::vector<std::string> trace;
};

// The frame number in the last entry shows when the wait ended, so a test can check the exact
// frame and not just that the routine resumed.
Routine waitThenMark(std::vector<std::string>& trace, float seconds, bool realtime) {
    trace.push_back("start");
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    trace.push_back("after " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineScheduling, StartingRunsToTheFirstWait) {
    Routines::start(waitThenMark(trace, 0.1f, false));
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_EQ(Routines::count(), 1u);
}

TEST_F(RoutineScheduling, SecondsCountScaledTimeAndStandStillAtTimeScaleZero) {
    Routines::start(waitThenMark(trace, 0.1f, false));
    // 4 x 0.02 = 0.08 s of scaled time, short of the 0.1 s asked for, so the trace still holds
    // just "start".
    steps(4, 0.02f);
    EXPECT_EQ(trace.size(), 1u);
    Time::setTimeScale(0.0f);
    // Ten frames at scale 0 add nothing to the wait but do count as frames, which matters for the
    // number expected below.
    steps(10, 0.02f);
    EXPECT_EQ(trace.size(), 1u);
    Time::setTimeScale(1.0f);
    steps(1, 0.02f);
    // 4 + 10 + 1 = 15 frames, of which five moved scaled time: 5 x 0.02 = 0.1 s.
    EXPECT_EQ(trace.back(), "after 15");
    steps(1, 0.02f);
    EXPECT_EQ(Routines::count(), 0u);
}

TEST_F(RoutineScheduling, RealtimeWaitsIgnoreTheTimeScale) {
    Time::setTimeScale(0.0f);
    Routines::start(waitThenMark(trace, 0.1f, true));
    steps(5, 0.02f);
    // With the scale at 0 a scaled wait would not move; here the five unscaled steps of 0.02 s add
    // up to the 0.1 s.
    EXPECT_EQ(trace.back(), "after 5");
}

// Chains the three frame-related waits so that the order of the phases shows in the trace: a
// NextFrame wait resumes early enough in a frame for an EndOfFrame wait asked for there to finish
// in the same frame.
Routine frames(std::vector<std::string>& trace) {
    trace.push_back("f" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    trace.push_back("f" + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    trace.push_back("end" + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate{};
    trace.push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "inside" : "outside"));
}

TEST_F(RoutineScheduling, FrameEndOfFrameAndPhysicsStepWaits) {
    step(0.01f); // frame 1
    // Started between frames, so the first entry carries the number of the frame already done,
    // "f1".
    Routines::start(frames(trace));
    step(0.01f);  // frame 2: next frame, then end of frame
    step(0.025f); // frame 3: one physics step
    EXPECT_EQ(trace, (std::vector<std::string>{"f1", "f2", "end2", "fixed inside"}));
}

// The flag is taken and captured by reference so that the conditions see the test's later changes;
// a copy would stay false and the first wait would not end.
Routine untilFlag(std::vector<std::string>& trace, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    trace.push_back("until");
    co_await WaitWhile{[&flag] { return flag; }};
    trace.push_back("while");
}

TEST_F(RoutineScheduling, ConditionsAreCheckedOnceAFrame) {
    bool flag = false;
    Routines::start(untilFlag(trace, flag));
    // The flag is still false, so three polls leave the trace empty.
    steps(3);
    EXPECT_TRUE(trace.empty());
    flag = true;
    step();
    EXPECT_EQ(trace, std::vector<std::string>{"until"});
    // The flag stays true for these frames, so the WaitWhile that follows "until" holds and adds
    // nothing.
    steps(2);
    flag = false;
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"until", "while"}));
}

Routine child(std::vector<std::string>& trace) {
    trace.push_back("child start");
    co_await WaitForSeconds{0.05f};
    trace.push_back("child end");
}
// Awaiting the child runs it at once up to its own first wait, which is why "child start" is in
// the trace before a frame has been stepped.
Routine parent(std::vector<std::string>& trace) {
    trace.push_back("parent start");
    co_await child(trace);
    trace.push_back("parent end");
}

TEST_F(RoutineScheduling, AwaitingAnotherRoutineResumesWhenItEnds) {
    Routines::start(parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start"}));
    // 0.04 s after two steps is too little for the child's 0.05 s, 0.06 s after three is enough.
    // The parent must go on in that same third frame, as no further step follows.
    steps(3, 0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// Counts before it waits, so the count is one for the start plus one for each frame in which it
// was resumed.
Routine forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineScheduling, EndingByTagByHandleAndByOwner) {
    int tagged = 0;
    int handled = 0;
    int owned = 0;
    Routines::start(forever(tagged), nullptr, "LowFPSCoroutine");
    RoutineHandle h = Routines::start(forever(handled));
    // Started through a component, which ties the routine to that owner; the two above have none
    // and end by tag or by handle.
    owner()->StartCoroutine(forever(owned));
    steps(2);
    EXPECT_EQ(Routines::countTag("LowFPSCoroutine"), 1u);
    Routines::stopTag("LowFPSCoroutine");
    Routines::stop(h);
    EXPECT_FALSE(Routines::running(h));
    steps(2);
    // One from the start and two from the steps. The two steps after the stop add nothing.
    EXPECT_EQ(tagged, 3);
    EXPECT_EQ(handled, 3);
    // 1 + 2 + 2: ending the other two routines leaves this one running.
    EXPECT_EQ(owned, 5);
    // Deactivating the owner's object ends its routines; disabling the component does not.
    owner()->setEnabled(false);
    step();
    EXPECT_EQ(owned, 6);
    owner()->gameObject()->setActive(false);
    steps(2);
    EXPECT_EQ(owned, 6);
    EXPECT_EQ(Routines::count(), 0u);
}

TEST_F(RoutineScheduling, ARoutineEndsWithItsDestroyedOwnerAndCannotStartOnAnInactiveOne) {
    int ticks = 0;
    owner()->StartCoroutine(forever(ticks));
    // Destruction is asked for before the first step, so the routine is not resumed again and the
    // count stays at the one from the start.
    GameObject::destroy(owner()->gameObject());
    steps(3);
    EXPECT_EQ(ticks, 1);
    GameObject* sleeping = GameObject::create("sleeping");
    sleeping->setActive(false);
    auto* c = sleeping->addComponent<roadlet::testing::Owner>();
    // The start is refused and gives a handle that tests false. The count stays at 1 because
    // making a Routine does not run its body; starting it does.
    EXPECT_FALSE(c->StartCoroutine(forever(ticks)));
    EXPECT_EQ(ticks, 1);
}

// Takes the handle by reference because start returns it after the routine's first stretch has
// run. The wait at the top is needed for that: by the next frame the caller has assigned it.
Routine stopsItself(int& ticks, const RoutineHandle& self) {
    co_await NextFrame{};
    ++ticks;
    Routines::stop(self);
    // The routine is stopped while it is running, so it gets as far as this wait and is not
    // resumed from it; the second increment is not reached.
    co_await NextFrame{};
    ++ticks;
}

TEST_F(RoutineScheduling, ARoutineCanEndItself) {
    int ticks = 0;
    RoutineHandle self;
    self = Routines::start(stopsItself(ticks, self));
    steps(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(Routines::running(self));
}

Routine throws(std::vector<std::string>& trace) {
    trace.push_back("before");
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineScheduling, AnExceptionEndsOnlyThatRoutine) {
    roadlet::engine::LogCapture capture;
    int ticks = 0;
    // Started ahead of the counting routine, so the test also shows that a throw does not keep
    // routines started later from running in that frame.
    Routines::start(throws(trace));
    Routines::start(forever(ticks));
    steps(3);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "boom"));
    // 1 from the start and 3 from the steps, the throwing frame included.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Routines::count(), 1u);
}

// Waits before it counts, so the start adds nothing and the count equals the number of slow
// updates.
Routine slow(int& ticks) {
    while (true) {
        co_await SlowUpdate{};
        ++ticks;
    }
}

TEST_F(RoutineScheduling, SlowUpdateTicksOnItsOwnClock) {
    int ticks = 0;
    Routines::setSlowUpdateInterval(1.0f);
    Routines::start(slow(ticks));
    // 137 steps pass three intervals of 1 s but not a fourth, so the routine ticks three times and
    // not once per frame.
    steps(45 * 3 + 2); // a little over 3 s
    EXPECT_EQ(ticks, 3);
}

// Between the two hops it touches just workerId and the atomic, not the trace, because the main
// thread reads the trace at the same time without a lock.
Routine hop(std::vector<std::string>& trace, std::thread::id& workerId, std::atomic<bool>& release) {
    trace.push_back("main");
    co_await ToWorkerThread{};
    workerId = std::this_thread::get_id();
    // Holds the worker until the test lets go, so the test can step frames while the routine is
    // certain not to be back.
    while (!release.load()) {
        std::this_thread::yield();
    }
    co_await ToMainThread{};
    trace.push_back(std::this_thread::get_id() == workerId ? "still worker" : "back on main");
}

TEST_F(RoutineScheduling, HopsToTheWorkerThreadAndBack) {
    // In a build without a worker, hop would spin on the main thread inside a step, and the line
    // that sets the release flag would not be reached.
    if constexpr (!kOwnThreads) {
        GTEST_SKIP() << "no worker thread in this build (WithoutThreadsOfItsOwn... covers it)";
    }
    std::thread::id workerId;
    std::atomic<bool> release{false};
    Routines::start(hop(trace, workerId, release));
    steps(3);
    EXPECT_EQ(trace, std::vector<std::string>{"main"}) << "waits while the worker is busy";
    release = true;
    // The way back needs both the worker to finish and a frame to be stepped, so the loop does
    // both, pausing at least 1 ms a round for up to 1000 rounds.
    for (int i = 0; i < 1000 && trace.size() < 2; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(workerId, std::this_thread::get_id());
    EXPECT_EQ(trace, (std::vector<std::string>{"main", "back on main"}));
}

// Writes to the trace between the hops too, which is fine here because that part runs on the main
// thread in the build this test is for.
Routine hopOnTheMainThread(std::vector<std::string>& trace, std::thread::id& ranOn) {
    trace.push_back("main");
    co_await ToWorkerThread{};
    ranOn = std::this_thread::get_id();
    trace.push_back("worker");
    co_await ToMainThread{};
    trace.push_back("back");
}

// A build without threads of its own (the browser's) runs the worker's part on the main thread: the
// routine waits for the next routine phase, runs there until its ToMainThread and goes on at once.
TEST_F(RoutineScheduling, WithoutThreadsOfItsOwnTheWorkersPartRunsAtTheNextRoutinePhase) {
    if constexpr (kOwnThreads) {
        GTEST_SKIP() << "this build has a worker thread (HopsToTheWorkerThreadAndBack covers it)";
    }
    std::thread::id ranOn;
    Routines::start(hopOnTheMainThread(trace, ranOn));
    EXPECT_EQ(trace, std::vector<std::string>{"main"}) << "the hop waits for the routine phase";
    // One step is enough for both "worker" and "back": the hop to the main thread costs no extra
    // frame.
    step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(trace, (std::vector<std::string>{"main", "worker", "back"}));
    EXPECT_EQ(Routines::count(), 0u);
}

// The stage is atomic because one thread sets it while another polls it.
Routine hopAndWait(std::atomic<int>& stage) {
    co_await ToWorkerThread{};
    stage = 1;
    co_await WaitForSeconds{0.05f}; // returns to the main thread first
    stage = 2;
}

TEST_F(RoutineScheduling, AStoppedRoutineOnTheWorkerEndsWhenItComesBack) {
    std::atomic<int> stage{0};
    RoutineHandle h = Routines::start(hopAndWait(stage));
    for (int i = 0; i < 1000 && stage.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Routines::stop(h);
    // 10 x 0.02 = 0.2 s, well past the 0.05 s wait, so a routine that was still alive would have
    // set the stage to 2.
    steps(10, 0.02f);
    EXPECT_EQ(stage.load(), 1);
    EXPECT_EQ(Routines::count(), 0u);
}

// What the main thread does while a routine is on the worker thread.
enum class WhileOnWorker { StopByTag, StopByOwner, KeepStepping };

class RoutineOnTheWorker : public EngineFixture, public ::testing::WithParamInterface<WhileOnWorker> {};

// Sets its flag when the routine's frame goes, however the routine ended.
struct EndMark {
    // Points at a local of the test, which must outlive the routine's frame. It is a plain bool
    // that the main thread polls between steps.
    bool* ended;
    ~EndMark() { *ended = true; }
};

// Every wait is asked for on the worker, which hands the routine back to the main thread; the main
// thread meanwhile runs physics steps and end-of-frame polls over it.
Routine waitsFromTheWorker(std::vector<std::string>& trace, bool& ended, int rounds) {
    // Declared ahead of the loop so that it lives in the coroutine frame for the whole run: its
    // destructor runs on a normal end and also when a stopped routine's frame is destroyed while
    // suspended.
    EndMark mark{&ended};
    for (int i = 0; i < rounds; ++i) {
        co_await ToWorkerThread{};
        co_await WaitForFixedUpdate{};
        // The trace is written after a wait that resumes on the main thread, so it needs no lock.
        // The text records where the routine resumed, so a wrong phase shows up in the comparison.
        trace.push_back(Time::inFixedTimeStep() ? "fixed" : "fixed outside a step");
        co_await ToWorkerThread{};
        co_await EndOfFrame{};
        trace.push_back("end of frame");
    }
}

TEST_P(RoutineOnTheWorker, WaitsAskedForThereResumeOnTheMainThreadUnlessStopped) {
    constexpr int kRounds = 12;
    constexpr std::size_t kStopAfter = 6; // three rounds, and then it is on the worker again
    std::vector<std::string> trace;
    bool ended = false;
    owner()->StartCoroutine(waitsFromTheWorker(trace, ended, kRounds), "hopper");
    const WhileOnWorker what = GetParam();
    for (int i = 0; i < 2000 && !ended; ++i) {
        // Looked at before the step, so the stop comes ahead of the next physics step and no
        // seventh entry can slip in. The trace does not shrink, so once reached the condition
        // holds until the loop ends.
        if (trace.size() >= kStopAfter) {
            // On every frame until it has ended: it may still be on the worker.
            if (what == WhileOnWorker::StopByTag) {
                Routines::stopTag("hopper");
            } else if (what == WhileOnWorker::StopByOwner) {
                Routines::stopOwner(owner());
            }
        }
        step(0.025f); // one physics step per frame
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(Routines::count(), 0u);
    std::vector<std::string> expected;
    // Two entries a round: 12 rounds give 24 when nothing stops the routine, and exactly 6 when it
    // is stopped after three rounds.
    const std::size_t entries = what == WhileOnWorker::KeepStepping ? 2 * kRounds : kStopAfter;
    for (std::size_t i = 0; i < entries; ++i) {
        expected.emplace_back(i % 2 == 0 ? "fixed" : "end of frame");
    }
    EXPECT_EQ(trace, expected);
}

// The lambda gives each case a readable suffix in place of an index. GoogleTest needs these
// suffixes to be unique, so a new enumerator needs its own name here.
INSTANTIATE_TEST_SUITE_P(MainThread, RoutineOnTheWorker,
                         ::testing::Values(WhileOnWorker::StopByTag, WhileOnWorker::StopByOwner,
                                           WhileOnWorker::KeepStepping),
                         [](const ::testing::TestParamInfo<WhileOnWorker>& c) {
                             switch (c.param) {
                             case WhileOnWorker::StopByTag:
                                 return std::string("StopByTag");
                             case WhileOnWorker::StopByOwner:
                                 return std::string("StopByOwner");
                             case WhileOnWorker::KeepStepping:
                                 return std::string("KeepStepping");
                             }
                             return std::string("?");
                         });

TEST_F(RoutineScheduling, EngineResetEndsEverything) {
    int ticks = 0;
    Routines::start(forever(ticks));
    owner()->StartCoroutine(forever(ticks));
    Engine::resetToStartup();
    // Both kinds go, the routine without an owner and the one started on a component. They share
    // the counter, so 2 is one tick from each start, and the step that follows must not add to it.
    EXPECT_EQ(Routines::count(), 0u);
    step();
    EXPECT_EQ(ticks, 2);
}

} // namespace
