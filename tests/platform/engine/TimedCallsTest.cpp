/*
 * Calls scheduled by name on a component are counted while frames of known length go by. What
 * falls due depends on the sum of scaled time, so the expected counts can be worked out from the
 * delay, the rate and the frames played.
 */
#include "EngineFixture.h"

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;

namespace {

class TimedCalls : public EngineFixture {};

TEST_F(TimedCalls, InvokeFiresOnceAfterItsDelay) {
    int calls = 0;
    owner()->Invoke("open", 0.1f, [&] { ++calls; });
    EXPECT_TRUE(owner()->IsInvoking("open"));
    steps(4, 0.02f); // 0.08 s
    EXPECT_EQ(calls, 0);
    steps(1, 0.02f);
    EXPECT_EQ(calls, 1);
    steps(20, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner()->IsInvoking("open"));
}

TEST_F(TimedCalls, RepeatingCallsKeepTheirRateAndCatchUp) {
    int calls = 0;
    owner()->InvokeRepeating("pay", 0.0f, 0.6f, [&] { ++calls; });
    step(0.01f);
    EXPECT_EQ(calls, 1) << "a first delay of 0 calls on the first frame";
    steps(59, 0.01f); // 0.6 s in all
    EXPECT_EQ(calls, 2);
    step(1.3f); // a long frame: two calls fell due (0.333 s cap: only 0.333 s of game time)
    EXPECT_EQ(calls, 2);
    // With the cap raised the whole 1.3 s counts: time goes from about 0.933 to 2.233, passing the
    // calls due at 1.2 and 1.8.
    Time::setMaximumDeltaTime(10.0f);
    step(1.3f);
    EXPECT_EQ(calls, 4);
}

TEST_F(TimedCalls, TimeScaleZeroFreezesThem) {
    int calls = 0;
    owner()->Invoke("later", 0.1f, [&] { ++calls; });
    Time::setTimeScale(0.0f);
    steps(100, 0.02f);
    EXPECT_EQ(calls, 0);
    Time::setTimeScale(1.0f);
    steps(6, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedCalls, CancelByNameOrAll) {
    int a = 0;
    int b = 0;
    owner()->InvokeRepeating("a", 0.01f, 0.02f, [&] { ++a; });
    owner()->InvokeRepeating("b", 0.01f, 0.02f, [&] { ++b; });
    step(0.02f);
    owner()->CancelInvoke("a");
    EXPECT_FALSE(owner()->IsInvoking("a"));
    EXPECT_TRUE(owner()->IsInvoking());
    // Both calls ran once at 0.01. Time now goes from 0.02 to 0.08, past 0.03, 0.05 and 0.07, so b
    // gains three and reaches 4.
    steps(3, 0.02f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    owner()->CancelInvoke();
    EXPECT_FALSE(owner()->IsInvoking());
    steps(3, 0.02f);
    EXPECT_EQ(b, 4);
}

TEST_F(TimedCalls, ACallbackCanCancelItselfOrScheduleMore) {
    int calls = 0;
    // A first delay of 0 at time 0 and a frame of exactly one rate: two calls fall due at once.
    owner()->InvokeRepeating("tick", 0.0f, 0.02f, [&] {
        ++calls;
        if (calls == 3) {
            owner()->CancelInvoke("tick");
            owner()->Invoke("after", 0.0f, [&] { calls += 100; });
        }
    });
    // The first frame makes calls 1 and 2, the second makes call 3, which cancels the repetition
    // and schedules the 100. Any later tick would push the sum past 103.
    steps(10, 0.02f);
    EXPECT_EQ(calls, 103);
}

TEST_F(TimedCalls, TheyGoOnWhileInactiveAndEndWithTheComponent) {
    int calls = 0;
    owner()->InvokeRepeating("tick", 0.01f, 0.02f, [&] { ++calls; });
    owner()->gameObject()->setActive(false);
    // Three frames reach 0.06 s, past the calls due at 0.01, 0.03 and 0.05.
    steps(3, 0.02f);
    EXPECT_EQ(calls, 3);
    GameObject::destroy(owner()->gameObject());
    steps(3, 0.02f);
    EXPECT_EQ(calls, 3);
}

} // namespace
