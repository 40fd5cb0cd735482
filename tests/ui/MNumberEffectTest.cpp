/*
 * Checks how MNumberEffect counts a shown number from a start by a given change: the size and pace
 * of its steps, retargeting in mid-count, completion listeners and the parsing of its input. Most
 * tests set `update` so that the count takes one step a frame, call UpdateNum and let countFrames
 * drive the engine while recording the values. The engine is shared, so stepping for one effect
 * advances the others as well.
 */
#include "ui/MNumberEffect.h"

#include "UiTestFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roadlet;
using engine::GameObject;
using Number = MNumberEffect::Number;

namespace {

class NumberEffects : public roadlet::testing::UiTest {
protected:
    MNumberEffect* effect(const char* name = "gold") {
        return GameObject::create(name)->addComponent<MNumberEffect>();
    }
    // The value after each counting step until the count ends (one step a frame with `update`).
    static std::vector<Number> countFrames(MNumberEffect* e, int limit = 200) {
        // UpdateNum has already taken the first step, so this first entry is the value after step
        // one and values[i] the value after step i + 1. The limit makes a count that never ends
        // fail its test instead of hanging it.
        std::vector<Number> values{e->m_Current};
        for (int i = 0; i < limit && e->isRun(); ++i) {
            step();
            values.push_back(e->m_Current);
        }
        return values;
    }
};

TEST_F(NumberEffects, CountingAHundredThousandTakesAFewDozenSteps) {
    MNumberEffect* e = effect();
    e->update = true;
    int completions = 0;
    e->UpdateNum(0, 100000, [&] { ++completions; });
    EXPECT_TRUE(e->isRun());
    EXPECT_EQ(e->current(), "1") << "the first step is taken at once";
    std::vector<Number> values = countFrames(e);
    EXPECT_FALSE(e->isRun());
    EXPECT_EQ(e->current(), "100000") << "ends exactly on the target";
    EXPECT_EQ(completions, 1);
    EXPECT_LE(values.size(), 40u);
    EXPECT_GE(values.size(), 10u);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_GT(values[i], values[i - 1]) << "step " << i;
    }
    // Six unit steps, then the step jumps by a thousand (10^(5 digits - 2)).
    ASSERT_GE(values.size(), 8u);
    // After six steps 99994 is left, which has five digits, so the seventh step is 1 + 1000 and
    // leads from 6 to 1007.
    EXPECT_EQ(values[5], 6);
    EXPECT_EQ(values[6], 1007);
}

TEST_F(NumberEffects, StepsAreThirtyMillisecondsApartWithoutUpdate) {
    MNumberEffect* e = effect();
    e->UpdateNum(0, 5);
    // The three runs last 0.121 s together. The step taken at once shows 1, and those due at 0.03,
    // 0.06, 0.09 and 0.12 s bring 2, 3, 4 and 5.
    run(0.029f, 0.001f);
    EXPECT_EQ(e->current(), "1");
    run(0.002f, 0.001f);
    EXPECT_EQ(e->current(), "2");
    run(0.09f, 0.01f);
    EXPECT_EQ(e->current(), "5");
    EXPECT_FALSE(e->isRun());
}

TEST_F(NumberEffects, SmallDistancesGrowTheStepGently) {
    struct Case {
        int distance;
        int stepAfterSpeedUp; // 1 + the factor for the distance left
    };
    // After six unit steps the distance left is distance - 6.
    for (const Case& c : {Case{20, 3}, Case{200, 6}, Case{2000, 51}, Case{20000, 1001}}) {
        SCOPED_TRACE(c.distance);
        MNumberEffect* e = effect();
        e->update = true;
        e->UpdateNum(0, c.distance);
        // Seven frames after the first value give at most eight entries, enough to reach the first
        // enlarged step between values[5] and values[6].
        std::vector<Number> values = countFrames(e, 7);
        ASSERT_GE(values.size(), 8u);
        EXPECT_EQ(values[6] - values[5], c.stepAfterSpeedUp);
        GameObject::destroy(e->gameObject());
    }
}

TEST_F(NumberEffects, UpdatingWhileCountingOnlyMovesTheTarget) {
    MNumberEffect* e = effect();
    e->update = true;
    int first = 0;
    int second = 0;
    e->UpdateNum(0, 1000, [&] { ++first; });
    run(0.1f, 1.0f / 45.0f);
    Number reached = e->m_Current;
    ASSERT_GT(reached, 0);
    e->UpdateNum(1000, 500, [&] { ++second; }); // the caller's total moved on by 500
    EXPECT_EQ(e->m_Current, reached) << "no jump back to the caller's start";
    // The target is the second call's start plus its change, 1000 + 500, although the shown value
    // is still far behind 1000.
    EXPECT_EQ(e->m_Ended, 1500);
    std::vector<Number> values = countFrames(e);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_GE(values[i], values[i - 1]);
    }
    EXPECT_EQ(e->current(), "1500");
    EXPECT_EQ(first, 0) << "the listener was replaced";
    EXPECT_EQ(second, 1);
}

TEST_F(NumberEffects, ATargetMovedBelowTheCountTurnsItAround) {
    MNumberEffect* e = effect();
    e->update = true;
    e->UpdateNum(0, 1000);
    // Stops at the first value above 200, while the count towards 1000 must still be running;
    // otherwise the next call would begin a new count instead of redirecting this one.
    for (int i = 0; i < 100 && e->m_Current <= 200; ++i) {
        step();
    }
    ASSERT_GT(e->m_Current, 200);
    ASSERT_TRUE(e->isRun());
    // Start 100 plus change 0 puts the target at 100, below the value reached, so the direction
    // has to flip to `sub`.
    e->UpdateNum(100, 0);
    EXPECT_EQ(e->m_State, MNumberEffect::State::sub);
    countFrames(e);
    EXPECT_EQ(e->current(), "100");
}

TEST_F(NumberEffects, CountsDownAndHandlesHugeNumbers) {
    MNumberEffect* e = effect();
    e->update = true;
    // The change cancels the start, so the target is 0. Thirty digits do not fit a 64-bit integer,
    // and the limit of 60 values holds only if the steps grow with the distance.
    e->UpdateNum(std::string("123456789012345678901234567890"),
                 std::string("-123456789012345678901234567890"));
    EXPECT_EQ(e->m_State, MNumberEffect::State::sub);
    std::vector<Number> values = countFrames(e);
    EXPECT_EQ(e->current(), "0");
    EXPECT_LE(values.size(), 60u);
}

TEST_F(NumberEffects, EffectsAreIndependent) {
    MNumberEffect* a = effect("a");
    MNumberEffect* b = effect("b");
    a->update = true;
    b->update = true;
    a->UpdateNum(0, 10);
    b->UpdateNum(0, 100000);
    // Both counts run under the same tag, so ending one by tag alone would stop the other too.
    EXPECT_EQ(engine::Routines::countTag(MNumberEffect::TAG), 2u);
    countFrames(a);
    EXPECT_EQ(a->current(), "10");
    EXPECT_TRUE(b->isRun()) << "the end of one count does not end the other";
    countFrames(b);
    EXPECT_EQ(b->current(), "100000");
}

TEST_F(NumberEffects, ACompletionListenerMayStartTheNextCount) {
    MNumberEffect* e = effect();
    e->update = true;
    bool chained = false;
    // The listener starts a new count while the old one is just ending, and that ending must not
    // stop the new one. isRun() then stays true, so the single countFrames call below covers both
    // counts: 0 to 10, then 10 to 20.
    e->UpdateNum(0, 10, [&] {
        chained = true;
        e->UpdateNum(10, 10);
    });
    countFrames(e);
    EXPECT_TRUE(chained);
    EXPECT_EQ(e->current(), "20");
}

TEST_F(NumberEffects, HidingTheObjectFinishesTheCount) {
    MNumberEffect* e = effect();
    int completions = 0;
    e->UpdateNum(0, 100000, [&] { ++completions; });
    // No frame is stepped after this: hiding must itself jump to the target and call the listener,
    // once, so that whoever waits for the end is not left waiting.
    e->gameObject()->setActive(false);
    EXPECT_FALSE(e->isRun());
    EXPECT_EQ(e->current(), "100000");
    EXPECT_EQ(completions, 1);
    e->gameObject()->setActive(true);
    e->update = true;
    e->UpdateNum(0, 3);
    countFrames(e);
    EXPECT_EQ(e->current(), "3") << "a new count starts afresh";
}

// Fractions are cut, not rounded, so 3.99 gives 3. Text with an exponent or trailing letters is
// refused whole rather than read up to the first odd character.
TEST_F(NumberEffects, NumbersAreReadThroughTheirDecimalText) {
    EXPECT_EQ(MNumberEffect::parseNumber(" -42 "), Number(-42));
    EXPECT_EQ(MNumberEffect::parseNumber("+7"), Number(7));
    EXPECT_EQ(MNumberEffect::parseNumber("3.99"), Number(3));
    EXPECT_FALSE(MNumberEffect::parseNumber("1e5"));
    EXPECT_FALSE(MNumberEffect::parseNumber("12a"));
    EXPECT_FALSE(MNumberEffect::parseNumber(""));

    MNumberEffect* e = effect();
    e->update = true;
    // Each argument is cut before the addition; adding first would give 6.6 and end on 6.
    e->UpdateNum(2.9, 3.7); // fractions are cut off: 2 + 3
    countFrames(e);
    EXPECT_EQ(e->current(), "5");

    // Capturing starts just before the bad call, so the error found must come from it.
    engine::LogCapture logged;
    e->UpdateNum(std::string("lots"), 1);
    EXPECT_FALSE(e->isRun());
    EXPECT_TRUE(logged.contains(engine::LogLevel::Error, "MNumberEffect"));
}

} // namespace
