/*
 * Drives the main-thread dispatcher one frame at a time with step() and checks when queued work
 * runs, on which thread and in what order. Queued actions can outlast or precede a dispatcher
 * object, so the fixture resets the static state around each test, and nothing queued runs until
 * Loom::Current() has made the dispatcher. Two tests bring in a second thread and follow it
 * through atomics, because the main thread must meanwhile keep running frames or open a gate. Of
 * the two RunAsync tests one skips itself, depending on kOwnThreads.
 */
#include "bridge/Loom.h"
#include "BridgeFixture.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Threads.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace roadlet;
using namespace roadlet::engine;

namespace {

class LoomTest : public roadlet::testing::BridgeFixture {};

TEST_F(LoomTest, LivesOnOneObjectKeptAcrossSceneLoadsAndForgetsItselfWhenDisabled) {
    SceneManager::registerScene("A", [](Scene&) { GameObject::create("in A"); });
    SceneManager::registerScene("B", [](Scene&) { GameObject::create("in B"); });
    SceneManager::loadSceneNow("A");
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    EXPECT_EQ(Loom::Current(), loom);
    EXPECT_EQ(GameObject::find("Loom"), loom->gameObject());

    SceneManager::loadScene("B");
    step();
    EXPECT_EQ(GameObject::find("in A"), nullptr);
    EXPECT_EQ(GameObject::find("Loom"), loom->gameObject());
    EXPECT_EQ(Loom::Current(), loom);

    // The component is disabled, not destroyed, so the next dispatcher must be a different object;
    // handing back the old one would leave queued work with nothing active to run it.
    loom->setEnabled(false);
    Loom* again = Loom::Current();
    EXPECT_NE(again, loom);
    EXPECT_TRUE(again->isActiveAndEnabled());
}

TEST_F(LoomTest, ActionsRunInQueueOrderAndOnesQueuedByAnActionRunNextFrame) {
    Loom::Current();
    std::vector<std::string> ran;
    Loom::QueueOnMainThread([&] {
        ran.push_back("a");
        // Queued while the frame's actions are being run. If it joined the same pass, the first
        // step() would give a, b, c, and an action that requeues itself could keep a frame from
        // ending.
        Loom::QueueOnMainThread([&] { ran.push_back("c (queued by a)"); });
    });
    Loom::QueueOnMainThread([&] { ran.push_back("b"); });
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c (queued by a)"}));
    step();
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
}

TEST_F(LoomTest, ActionsQueuedBeforeThereIsADispatcherWaitForIt) {
    int ran = 0;
    Loom::QueueOnMainThread([&] { ++ran; });
    step();
    EXPECT_EQ(ran, 0);
    Loom::Current();
    step();
    EXPECT_EQ(ran, 1);
}

TEST_F(LoomTest, DelayedActionsWaitOnScaledTimeAndStandStillAtTimeScaleZero) {
    Loom::Current();
    std::vector<double> ranAt;
    // Due at 0 + 1.0. Three frames of 0.25 reach 0.75 and run nothing; the fourth reaches exactly
    // 1.0, so the due time itself counts as passed. Quarters are exact in binary, so no rounding
    // blurs this.
    Loom::QueueOnMainThread([&] { ranAt.push_back(Time::time()); }, 1.0f);
    steps(3, 0.25f);
    EXPECT_TRUE(ranAt.empty());
    step(0.25f);
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_DOUBLE_EQ(ranAt[0], 1.0);

    Time::setTimeScale(0.0f);
    // Due at 1.0 + 0.5 = 1.5. Forty frames at scale zero leave the time at 1.0, then two normal
    // ones take it to 1.25 and 1.5.
    Loom::QueueOnMainThread([&] { ranAt.push_back(Time::time()); }, 0.5f);
    steps(40, 0.25f);
    EXPECT_EQ(ranAt.size(), 1u) << "frozen game time: the delay never passes";
    Time::setTimeScale(1.0f);
    step(0.25f);
    EXPECT_EQ(ranAt.size(), 1u);
    step(0.25f);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_DOUBLE_EQ(ranAt[1], 1.5);
}

// A host thread queues while the main thread runs frames: every action runs on the main thread, in
// the frame in which it was queued or the next one, in the order the host queued them.
TEST_F(LoomTest, WorkFromAHostThreadRunsOnTheMainThreadByTheNextFrame) {
    Loom::Current();
    constexpr int kActions = 400;
    struct Record {
        std::atomic<int> queuedBy{-1}; // the frame under way right after the queue call returned
        int ranIn = -1;
        std::thread::id ranOn;
    };
    std::array<Record, kActions> records;
    std::vector<int> order;
    std::atomic<int> frame{0};
    std::atomic<bool> hostDone{false};

    std::thread host([&] {
        for (int i = 0; i < kActions; ++i) {
            // The index is copied because the loop changes it; the rest is captured by reference
            // and has to outlive the queued actions.
            Loom::QueueOnMainThread([&, i] {
                records[i].ranIn = frame.load();
                records[i].ranOn = std::this_thread::get_id();
                order.push_back(i);
            });
            // Read after the call, so it is the queueing frame or a later one. With 7 stored here,
            // the action must have run by frame 8.
            records[i].queuedBy.store(frame.load());
            if (i % 16 == 0) {
                std::this_thread::yield();
            }
        }
        hostDone.store(true);
    });
    int k = 0;
    while (!hostDone.load() || static_cast<int>(order.size()) < kActions) {
        frame.store(++k);
        step();
        ASSERT_LT(k, 1000000) << "the actions never all ran";
    }
    host.join();

    ASSERT_EQ(static_cast<int>(order.size()), kActions);
    for (int i = 0; i < kActions; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(records[i].ranOn, std::this_thread::get_id());
        EXPECT_LE(records[i].ranIn, records[i].queuedBy.load() + 1) << "action " << i;
    }
}

TEST_F(LoomTest, RunAsyncKeepsToItsCapAndSwallowsExceptions) {
    if constexpr (!kOwnThreads) {
        GTEST_SKIP() << "no worker threads in this build (WithoutThreadsOfItsOwn... covers it)";
    }
    Loom::Current();
    constexpr int kTasks = Loom::maxThreads + 4;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> finished{0};
    std::atomic<int> submitted{0};
    std::atomic<bool> open{false};

    std::thread caller([&] {
        for (int i = 0; i < kTasks; ++i) {
            Loom::RunAsync([&, i] {
                int now = running.fetch_add(1) + 1;
                int seen = mostAtOnce.load();
                // Raises the maximum without a lock: a failed exchange reloads seen, and the loop
                // ends once another worker has stored a value at least as high.
                while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
                }
                while (!open.load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                running.fetch_sub(1);
                finished.fetch_add(1);
                if (i % 3 == 0) {
                    throw std::runtime_error("a worker's failure stays on the worker");
                }
            });
            submitted.fetch_add(1);
        }
    });
    // While every place is taken the caller waits inside RunAsync.
    while (running.load() < Loom::maxThreads) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives a caller that got past the cap time to show up in submitted.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(submitted.load(), Loom::maxThreads);
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);

    open.store(true);
    caller.join();
    // Joining the caller only proves that the tasks were handed over. The workers still use this
    // function's locals, so wait for their places to empty before checking the totals and
    // returning.
    while (Loom::numThreads() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(finished.load(), kTasks);
    EXPECT_EQ(mostAtOnce.load(), Loom::maxThreads);
}

// A build without threads of its own (the browser's) runs RunAsync's work at once on the caller's
// thread, still swallowing what it throws and holding no place afterwards.
TEST_F(LoomTest, WithoutThreadsOfItsOwnRunAsyncRunsTheWorkAtOnceAndSwallowsExceptions) {
    if constexpr (kOwnThreads) {
        GTEST_SKIP() << "this build has worker threads (RunAsyncKeepsToItsCap... covers it)";
    }
    Loom::Current();
    std::vector<std::thread::id> ranOn;
    // Goes two calls beyond the cap, so a place leaked by each call would run out before the loop
    // ends.
    for (int i = 0; i < Loom::maxThreads + 2; ++i) {
        Loom::RunAsync([&, i] {
            ranOn.push_back(std::this_thread::get_id());
            if (i % 2 == 0) {
                throw std::runtime_error("a failure stays inside RunAsync");
            }
        });
        EXPECT_EQ(Loom::numThreads(), 0) << "no place is held after the work";
    }
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(Loom::maxThreads + 2, std::this_thread::get_id()));
}

} // namespace
