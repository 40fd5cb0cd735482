// The shake: its patterns, and how a second shake meets one that plays.
#include "core/MShake.h"
#include "core/Extension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include "support/ProcessFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace roadlet {
namespace {

using engine::GameObject;
using engine::Vector3;
using State = MShake::State;

class Shake : public testing::ProcessFixture {
protected:
    MShake* make(Vector3 at = {}) {
        auto* shake = GameObject::createUI("camera")->addComponent<MShake>();
        shake->transform()->setLocalPosition(at);
        return shake;
    }
    static void steps(int n) {
        // The tests lean on one step advancing a shake by one frame: five steps after Run leave
        // currentFrame at 5.
        for (int i = 0; i < n; ++i) {
            engine::Engine::current().step(0.02f);
        }
    }
    // The offset the shake shows now, on a UI object (canvas units, no scaling).
    static Vector3 offset(MShake* shake, Vector3 at) { return shake->transform()->localPosition() - at; }
};

// Takes the larger of |x| and |y| over the half-open range [from, to), not the length of the
// vector: {1.51, -16.71} counts as 16.71. It dereferences position unchecked, so the caller must
// first have asserted that each frame has one.
float largestOffset(const std::vector<AnimationData>& pattern, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = from; i < to; ++i) {
        largest = std::max({largest, std::abs(pattern[i].position->x), std::abs(pattern[i].position->y)});
    }
    return largest;
}

TEST_F(Shake, ThePatternsHaveTheirLengthsAndBoundsAndDecay) {
    struct Row {
        const char* name;
        const std::vector<std::vector<AnimationData>>& patterns;
        std::vector<std::size_t> lengths;
        // The largest single component over all patterns of the strength. For the small ones it is
        // the 16.71 in the very first frame of the first pattern.
        float bound;
    };
    const std::vector<Row> rows = {
        {"small", MShake::m_ShakeSmallData(), {17, 17, 16, 17, 16}, 16.71f},
        {"big", MShake::m_ShakeBigData(), {29, 29, 29, 28, 29}, 44.81f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.patterns.size(), row.lengths.size());
        float largest = 0.0f;
        for (std::size_t p = 0; p < row.patterns.size(); ++p) {
            const auto& pattern = row.patterns[p];
            // These are assertions rather than expectations because the quarter ranges below index
            // by this length and dereference each position.
            ASSERT_EQ(pattern.size(), row.lengths[p]) << "pattern " << p;
            for (const AnimationData& frame : pattern) {
                ASSERT_TRUE(frame.position.has_value());
                EXPECT_FLOAT_EQ(frame.position->z, 0.0f);
            }
            const std::size_t n = pattern.size();
            // Compares the last quarter with the first. For 17 frames that is frames 12 to 16
            // against 0 to 3, since 3 * 17 / 4 is 12 and 17 / 4 is 4.
            EXPECT_LT(largestOffset(pattern, 3 * n / 4, n), largestOffset(pattern, 0, n / 4))
                << "pattern " << p << " dies down";
            largest = std::max(largest, largestOffset(pattern, 0, n));
        }
        EXPECT_FLOAT_EQ(largest, row.bound);
    }
    const auto& first = MShake::m_ShakeSmallData()[0];
    EXPECT_EQ(first[0].position, (Vector3{1.51f, -16.71f, 0}));
    EXPECT_EQ(first[7].position, (Vector3{-2.42f, 2.92f, 0}));
    EXPECT_EQ(first[16].position, (Vector3{-0.34f, 0.11f, 0}));
}

TEST_F(Shake, PatternTextsSplitIntoLinesAndFrames) {
    // The empty line and the closing newline must give no pattern of their own, so two remain.
    // Carriage returns and the blanks around 5 and -6 must not upset the numbers.
    const auto patterns = MShake::ParsePatterns("1,2|3,4\r\n\r\n 5 , -6 |7,8|9,10\n");
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].size(), 2u);
    ASSERT_EQ(patterns[1].size(), 3u);
    EXPECT_EQ(patterns[1][0].position, (Vector3{5, -6, 0}));
    EXPECT_EQ(patterns[1][2].position, (Vector3{9, 10, 0}));
}

TEST_F(Shake, AShakePlaysAPatternOfItsStrengthAndReturns) {
    struct Row {
        State state;
        const std::vector<std::vector<AnimationData>>& patterns;
    };
    const std::vector<Row> rows = {{State::small, MShake::m_ShakeSmallData()},
                                   {State::big, MShake::m_ShakeBigData()}};
    const Vector3 at{100, 50, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        MShake* shake = make(at);
        int completions = 0;
        EXPECT_EQ(shake->Run(row.state), shake);
        Extension::OnComplete(shake, [&] { ++completions; });
        EXPECT_EQ(shake->state(), row.state);
        const int frames = shake->targetFrame();
        // Small patterns have 16 or 17 frames and big ones 28 or 29, so the length alone tells
        // which strength was drawn.
        const auto played = std::find_if(row.patterns.begin(), row.patterns.end(), [&](const auto& pattern) {
            return static_cast<int>(pattern.size()) == frames;
        });
        ASSERT_NE(played, row.patterns.end());
        steps(1);
        const Vector3 first = offset(shake, at);
        EXPECT_TRUE(std::any_of(row.patterns.begin(), row.patterns.end(), [&](const auto& pattern) {
            return Vector3::distance(*pattern[0].position, first) < 1e-3f;
        })) << "the first frame of one of its patterns, added to where the object stood";
        // Together with the step above this makes exactly as many steps as the pattern has frames.
        // The step that plays the last frame also tells completion, clears the state and puts the
        // object back.
        steps(frames - 1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(shake->state(), State::nil);
        EXPECT_EQ(shake->transform()->localPosition(), at);
    }
}

TEST_F(Shake, AShakeOfTheStrengthPlayingIsLeftToPlayOn) {
    MShake* shake = make();
    shake->Run(State::small);
    steps(5);
    // Asking for the strength that already plays must not restart it: a restart would show as
    // frame 0. Asking for nil does not stop it either.
    shake->Run(State::small);
    EXPECT_EQ(shake->currentFrame(), 5);
    shake->Run(State::nil);
    EXPECT_EQ(shake->currentFrame(), 5);
    EXPECT_EQ(shake->state(), State::small);
}

TEST_F(Shake, ABigShakeDuringASmallOneStartsOverFromWhereTheObjectStood) {
    const Vector3 at{10, 20, 0};
    MShake* shake = make(at);
    shake->Run(State::small);
    steps(4);
    EXPECT_NE(shake->transform()->localPosition(), at);
    shake->Run(State::big);
    EXPECT_EQ(shake->state(), State::big);
    EXPECT_EQ(shake->currentFrame(), 0);
    EXPECT_GE(shake->targetFrame(), 28) << "a big pattern";
    // Had the second shake taken its base from the displaced object, each interruption would leave
    // the object a little further from where it belongs.
    EXPECT_EQ(shake->corePosition(), at) << "not the shaken position";
    // 40 steps outlast the longest big pattern, which has 29 frames.
    steps(40);
    EXPECT_EQ(shake->transform()->localPosition(), at);
}

TEST_F(Shake, ALoopingShakeDrawsAPatternEveryRound) {
    MShake* shake = make();
    shake->Run(State::small);
    Extension::Loop(shake, true);
    std::vector<int> lengths;
    // Two of the five small patterns have 16 frames and three have 17. If they are drawn evenly,
    // 30 rounds that show one length only have a chance of about 0.6 to the power 30, or 2 in 10
    // million.
    for (int round = 0; round < 30; ++round) {
        lengths.push_back(shake->targetFrame());
        // Steps just to the end of the round. The next round is set up within that last step, so
        // targetFrame already belongs to the new pattern when the loop comes round.
        steps(shake->targetFrame() - shake->currentFrame());
        ASSERT_TRUE(shake->runAnimation());
        EXPECT_EQ(shake->currentFrame(), 0);
    }
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), 16), lengths.end());
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), 17), lengths.end());
}

TEST_F(Shake, ACompletionListenerCanStartTheNextShake) {
    MShake* shake = make();
    int completions = 0;
    shake->Run(State::small);
    Extension::OnComplete(shake, [&] {
        // Only the first completion starts another shake. As Run ignores the strength already
        // playing, this restart works only if the state is cleared before the listeners are told.
        if (++completions == 1) {
            shake->Run(State::small);
        }
    });
    // 17 steps end the first shake whichever small pattern it drew. After one of 16 frames the
    // second has advanced by a single step, too little to complete.
    steps(17);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(shake->runAnimation()) << "the second shake plays";
    EXPECT_EQ(shake->state(), State::small);
}

} // namespace
} // namespace roadlet
