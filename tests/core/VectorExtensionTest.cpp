/*
 * Checks how text is parsed onto a default vector and how points are scattered around a centre,
 * using the vector helpers alone with no scene. The parsing tests compare the returned vector
 * first and then the captured log, because a bad text is reported there and not through the return
 * value. The scatter tests draw from one process-wide generator that the fixture seeds before each
 * test, so the bounds, means and extremes they measure come out the same on every run. An extra
 * draw in a test shifts the later draws of that test.
 */
#include "core/VectorExtension.h"

#include "core/Trace.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace roadlet {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

class VectorExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { Random::shared().initState(20190101u); }
    void TearDown() override {
        Random::resetToStartup();
        Trace::resetToStartup();
    }

    // GoogleTest builds a new fixture for each test, so the captured lines start afresh per test
    // but pile up within one unless cleared.
    LogCapture log;
};

// Components the text does not reach keep their default: "7,8" over (1, 2, 3) gives (7, 8, 3).
TEST_F(VectorExtensionTest, ParseReadsComponentsInOrderAndKeepsTheRest) {
    const Vector3 defaults(1.0f, 2.0f, 3.0f);
    struct Case {
        const char* text;
        Vector3 expected;
    };
    const Case cases[] = {
        {"3", {3.0f, 2.0f, 3.0f}},
        {"7,8", {7.0f, 8.0f, 3.0f}},
        {"7,8,9", {7.0f, 8.0f, 9.0f}},
        {"1,2,3,4", {1.0f, 2.0f, 3.0f}},
        // Beyond the third, not even garbage matters.
        {"4,5,6,not a number", {4.0f, 5.0f, 6.0f}},
        {" 4.5 ,\t-6 , +0.25 ", {4.5f, -6.0f, 0.25f}},
        {"1e2,.5,-7.", {100.0f, 0.5f, -7.0f}},
        {"-0.125", {-0.125f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VectorExtension::Parse(defaults, c.text), c.expected) << c.text;
    }
    // The log is not cleared inside the loop, so this one check covers all the texts above,
    // including those with surplus components.
    EXPECT_TRUE(log.lines().empty());
}

// Components before the bad one are kept and those after it are not read: "5,x,6" gives (5, 2, 3),
// not (5, 2, 6). An empty component counts as bad, so a trailing comma is an error while a missing
// component is not.
TEST_F(VectorExtensionTest, ParseStopsAtTheFirstBadComponentWithTheError) {
    const Vector3 defaults(1.0f, 2.0f, 3.0f);
    struct Case {
        const char* text;
        Vector3 expected;
    };
    const Case cases[] = {
        {"abc", {1.0f, 2.0f, 3.0f}},
        {"5,x,6", {5.0f, 2.0f, 3.0f}},
        {"5,6,seven", {5.0f, 6.0f, 3.0f}},
        {"5,,6", {5.0f, 2.0f, 3.0f}},
        {"5,", {5.0f, 2.0f, 3.0f}},
        {"5 6", {1.0f, 2.0f, 3.0f}},
        {"8,5;6", {8.0f, 2.0f, 3.0f}},
        {"2.5.1", {1.0f, 2.0f, 3.0f}},
        {"8,9,", {8.0f, 9.0f, 3.0f}},
        {"   ", {1.0f, 2.0f, 3.0f}},
        // Not coordinates, even though a float parser would take them.
        {"inf,nan", {1.0f, 2.0f, 3.0f}},
        {"0x10", {1.0f, 2.0f, 3.0f}},
        {"1e999", {1.0f, 2.0f, 3.0f}},
        // A decimal comma is not a decimal point: "1,5" is two components.
        {"1,5", {1.0f, 5.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        // Cleared per case so that the count below shows exactly one error per text, however many
        // components are unusable.
        log.clear();
        EXPECT_EQ(VectorExtension::Parse(defaults, c.text), c.expected) << c.text;
        // The one text in this table that parses cleanly; it must leave no message, so the error
        // checks are skipped.
        if (std::string(c.text) == "1,5") {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        // Fatal on purpose: the next lines index the first entry, which must exist.
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines()[0].text, "赋值字符串" + std::string(c.text) + "不合法");
    }
}

// Empty text has a message of its own, unlike the text of blanks above, which is reported as an
// illegal value. One call per overload makes two lines.
TEST_F(VectorExtensionTest, ParseOfAnEmptyTextIsAnErrorAndGivesTheDefaults) {
    EXPECT_EQ(VectorExtension::Parse(Vector3(1.0f, 2.0f, 3.0f), ""), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(VectorExtension::Parse(Vector2(1.0f, 2.0f), ""), Vector2(1.0f, 2.0f));
    ASSERT_EQ(log.lines().size(), 2u);
    for (const LogCapture::Line& line : log.lines()) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_EQ(line.text, "赋值字符串是空的");
    }
}

TEST_F(VectorExtensionTest, ParseOfA2VectorReadsTwoComponents) {
    const Vector2 defaults(1.0f, 2.0f);
    EXPECT_EQ(VectorExtension::Parse(defaults, "3"), Vector2(3.0f, 2.0f));
    EXPECT_EQ(VectorExtension::Parse(defaults, "4, 5"), Vector2(4.0f, 5.0f));
    EXPECT_EQ(VectorExtension::Parse(defaults, "4,5,oops"), Vector2(4.0f, 5.0f));
    // Checked before the failing call, so the three good texts are known to be silent and the
    // single line below belongs to "4,y".
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(VectorExtension::Parse(defaults, "4,y"), Vector2(4.0f, 2.0f));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "赋值字符串4,y不合法");
}

// A positive radius selects the ring, and the 100 passed as the square's reach must then have no
// effect; if it did, the upper bound would soon fail.
TEST_F(VectorExtensionTest, RandomizeWithARadiusScattersOnARing) {
    const Vector2 centre(10.0f, -4.0f);
    const float minRadius = 2.0f;
    const float radius = 5.0f;
    int quadrants[4] = {};
    double distanceSum = 0.0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        Vector2 offset = VectorExtension::Randomize(centre, 100.0f, radius, minRadius) - centre;
        float distance = offset.magnitude();
        // The slack absorbs float rounding, since the offset is recovered by subtracting the
        // centre again.
        ASSERT_GE(distance, minRadius - 1e-4f);
        ASSERT_LE(distance, radius + 1e-4f);
        // The mean tells the distribution apart: distance uniform in [2, 5] averages 3.5, while
        // points uniform over the ring's area would average about 3.71 and miss the 0.1 tolerance.
        distanceSum += distance;
        // Negative x adds 1 and negative y adds 2, so an offset of (-1, -3) is counted in slot 3.
        ++quadrants[(offset.x >= 0.0f ? 0 : 1) + (offset.y >= 0.0f ? 0 : 2)];
    }
    // Distance uniform in [2, 5], direction uniform round the full circle.
    EXPECT_NEAR(distanceSum / draws, 3.5, 0.1);
    // An even spread puts 1000 of the 4000 draws in each quadrant; the tolerance accepts about 880
    // to 1120.
    for (int count : quadrants) {
        EXPECT_NEAR(count / static_cast<double>(draws), 0.25, 0.03);
    }
}

TEST_F(VectorExtensionTest, RandomizeWithoutARadiusScattersInASquare) {
    const Vector2 centre(3.0f, 7.0f);
    // Zero and negative radii both select the square, whose second argument is the reach on each
    // side of the centre.
    for (float radius : {0.0f, -1.0f}) {
        double sumX = 0.0;
        double sumY = 0.0;
        double sumXY = 0.0;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            Vector2 offset = VectorExtension::Randomize(centre, 2.0f, radius) - centre;
            ASSERT_LE(std::fabs(offset.x), 2.0f + 1e-5f);
            ASSERT_LE(std::fabs(offset.y), 2.0f + 1e-5f);
            sumX += offset.x;
            sumY += offset.y;
            // For independent axes the mean product is near 0. Using one draw for both axes would
            // give about 4/3 here, far outside the tolerance.
            sumXY += offset.x * offset.y;
            minX = std::fmin(minX, offset.x);
            maxX = std::fmax(maxX, offset.x);
            minY = std::fmin(minY, offset.y);
            maxY = std::fmax(maxY, offset.y);
        }
        EXPECT_NEAR(sumX / draws, 0.0, 0.1);
        EXPECT_NEAR(sumY / draws, 0.0, 0.1);
        // u and v are drawn separately: no correlation between them.
        EXPECT_NEAR(sumXY / draws, 0.0, 0.1);
        // The upper limits alone would also pass for a scatter that is too narrow. About 100 of
        // 4000 uniform draws fall within 0.1 of each edge, so the extremes must get past 1.9.
        EXPECT_LT(minX, -1.9f);
        EXPECT_GT(maxX, 1.9f);
        EXPECT_LT(minY, -1.9f);
        EXPECT_GT(maxY, 1.9f);
    }
}

// The result's z is 0 and not the centre's 9, in both the ring and the square form, so distances
// are measured in x and y.
TEST_F(VectorExtensionTest, Randomize3VectorScattersXYAndFlattensZ) {
    const Vector3 centre(1.0f, 2.0f, 9.0f);
    for (int i = 0; i < 500; ++i) {
        Vector3 ring = VectorExtension::Randomize(centre, 0.0f, 3.0f, 1.0f);
        EXPECT_EQ(ring.z, 0.0f);
        float distance = (ring.xy() - centre.xy()).magnitude();
        ASSERT_GE(distance, 1.0f - 1e-4f);
        ASSERT_LE(distance, 3.0f + 1e-4f);

        Vector3 square = VectorExtension::Randomize(centre, 0.5f);
        EXPECT_EQ(square.z, 0.0f);
        ASSERT_LE(std::fabs(square.x - centre.x), 0.5f + 1e-5f);
        ASSERT_LE(std::fabs(square.y - centre.y), 0.5f + 1e-5f);
    }
}

// The second result depends on how much the first call drew from the generator, so the replay must
// repeat both calls in the same order after reseeding.
TEST_F(VectorExtensionTest, RandomDrawsFollowTheSharedGeneratorsSeed) {
    Random::shared().initState(7u);
    Vector2 first = VectorExtension::Randomize(Vector2(), 1.0f, 4.0f);
    Vector2 second = VectorExtension::GetRandom(Vector2(), 3.0f);
    Random::shared().initState(7u);
    EXPECT_EQ(VectorExtension::Randomize(Vector2(), 1.0f, 4.0f), first);
    EXPECT_EQ(VectorExtension::GetRandom(Vector2(), 3.0f), second);
}

// The vector passed in is far from the origin, so adding it to the point would break the limit of
// 4 on the first draw.
TEST_F(VectorExtensionTest, GetRandomIsASquareAroundTheOriginWhateverTheVector) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        Vector2 point = VectorExtension::GetRandom(Vector2(1000.0f, -1000.0f), 4.0f);
        ASSERT_LE(std::fabs(point.x), 4.0f + 1e-5f);
        ASSERT_LE(std::fabs(point.y), 4.0f + 1e-5f);
        minX = std::fmin(minX, point.x);
        maxX = std::fmax(maxX, point.x);
        minY = std::fmin(minY, point.y);
        maxY = std::fmax(maxY, point.y);
    }
    EXPECT_LT(minX, -3.8f);
    EXPECT_GT(maxX, 3.8f);
    EXPECT_LT(minY, -3.8f);
    EXPECT_GT(maxY, 3.8f);
}

} // namespace
} // namespace roadlet
