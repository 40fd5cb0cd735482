/*
 * Checks helpers that edit, search, flip, shuffle and draw from arrays. The editing helpers of
 * ArrayExtension return a new array, while Shuffle and the ArrayHelper calls change the one they
 * are given. Random picks come from one shared generator, which the fixture seeds before each test
 * and resets afterwards, so the measured frequencies are the same on every run. The fixture also
 * captures the log, since a bad request is reported there while the call itself returns normally.
 */
#include "core/ArrayExtension.h"
#include "core/ArrayHelper.h"

#include "core/Trace.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace roadlet {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Random;
using Ints = std::vector<int>;

class ArrayExtensionTest : public ::testing::Test {
protected:
    // With a fixed seed the frequency checks cannot pass on one run and fail on the next.
    void SetUp() override { Random::shared().initState(424242u); }
    // The generator and the trace state outlive the fixture, so both are put back for whichever
    // test runs next.
    void TearDown() override {
        Random::resetToStartup();
        Trace::resetToStartup();
    }

    // Each test gets its own fixture object, so the capture starts empty. Tests that loop over
    // failing calls clear it themselves.
    LogCapture log;
};

TEST_F(ArrayExtensionTest, InsertAppendsOrPlacesAtAnIndex) {
    const Ints abc = {1, 2, 3};
    EXPECT_EQ(ArrayExtension::Insert(abc, 9), (Ints{1, 2, 3, 9}));
    EXPECT_EQ(ArrayExtension::Insert(Ints{}, 9), (Ints{9}));

    // An index past the end stretches the array to index + 1 elements and fills the gap with
    // defaults: 5 on three elements gives six, with zeros at 3 and 4. An index equal to the length
    // appends, and a negative one counts as 0.
    struct Case {
        Ints array;
        int index;
        Ints expected;
    };
    const Case cases[] = {
        {abc, 0, {9, 1, 2, 3}},
        {abc, 1, {1, 9, 2, 3}},
        {abc, 2, {1, 2, 9, 3}},
        {abc, 3, {1, 2, 3, 9}},
        {abc, 5, {1, 2, 3, 0, 0, 9}},
        // No array yet: a new one of length index + 1 with the element last.
        {{}, 3, {0, 0, 0, 9}},
        {{}, 0, {9}},
        {abc, -2, {9, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArrayExtension::Insert(c.array, 9, c.index), c.expected) << c.index;
    }
    // The helpers hand back a new array; the one passed in stays as it was.
    EXPECT_EQ(abc, (Ints{1, 2, 3}));

    // The gap is filled with default-constructed elements, which for strings are empty ones.
    std::vector<std::string> names = ArrayExtension::Insert(std::vector<std::string>{}, std::string("x"), 3);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.back(), "x");
    EXPECT_EQ(names[0], "");
}

TEST_F(ArrayExtensionTest, RemoveTakesOutTheFirstEqualElement) {
    // Only the first 1 goes; the later one stays and the order is kept.
    EXPECT_EQ(ArrayExtension::Remove(Ints{1, 2, 1, 3}, 1), (Ints{2, 1, 3}));
    EXPECT_EQ(ArrayExtension::Remove(Ints{1, 2, 3}, 7), (Ints{1, 2, 3}));
    EXPECT_EQ(ArrayExtension::Remove(Ints{}, 7), Ints{});
    EXPECT_EQ(ArrayExtension::Remove(std::vector<std::string>{"a", "b"}, "b"),
              (std::vector<std::string>{"a"}));
}

TEST_F(ArrayExtensionTest, RemoveAtAndRemoveRangeLeaveOutOfRangeCallsAlone) {
    const Ints digits = {0, 1, 2, 3, 4, 5};
    struct AtCase {
        int index;
        Ints expected;
    };
    const AtCase atCases[] = {
        {0, {1, 2, 3, 4, 5}}, {3, {0, 1, 2, 4, 5}}, {5, {0, 1, 2, 3, 4}}, {6, digits}, {-1, digits}};
    for (const AtCase& c : atCases) {
        EXPECT_EQ(ArrayExtension::RemoveAt(digits, c.index), c.expected) << c.index;
    }
    EXPECT_EQ(ArrayExtension::RemoveAt(Ints{}, 0), Ints{});

    // The index must lie inside the array, or nothing is removed: -1 with a count of 2 does not
    // take out element 0 even though the range would reach it. A count of zero or less also
    // changes nothing, and one that is too large is cut at the end.
    struct RangeCase {
        int index;
        int count;
        Ints expected;
    };
    const RangeCase rangeCases[] = {
        {1, 2, {0, 3, 4, 5}},
        {0, 6, {}},
        {5, 1, {0, 1, 2, 3, 4}},
        // Running past the end stops at the end.
        {4, 10, {0, 1, 2, 3}},
        {0, 1000, {}},
        {2, 0, digits},
        {2, -3, digits},
        {6, 1, digits},
        {-1, 2, digits},
    };
    for (const RangeCase& c : rangeCases) {
        EXPECT_EQ(ArrayExtension::RemoveRange(digits, c.index, c.count), c.expected)
            << c.index << "+" << c.count;
    }
    EXPECT_EQ(ArrayExtension::RemoveRange(Ints{}, 0, 1), Ints{});
}

TEST_F(ArrayExtensionTest, ResizeFillsWithDefaultsOrDropsTheSurplus) {
    EXPECT_EQ(ArrayExtension::Resize(Ints{1, 2}, 4), (Ints{1, 2, 0, 0}));
    EXPECT_EQ(ArrayExtension::Resize(Ints{1, 2, 3}, 1), (Ints{1}));
    EXPECT_EQ(ArrayExtension::Resize(Ints{}, 2), (Ints{0, 0}));
    // A negative size is treated as 0.
    EXPECT_EQ(ArrayExtension::Resize(Ints{1, 2}, -1), Ints{});
}

TEST_F(ArrayExtensionTest, GetRandomIndexIsUniformOverTheAllowedIndices) {
    struct Case {
        int length;
        int startIndex;
        int excludeIndex;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {5, 0, -1, {0, 1, 2, 3, 4}},
        {6, 2, -1, {2, 3, 4, 5}},
        {6, 2, 4, {2, 3, 5}},
        {6, 2, 2, {3, 4, 5}},
        {6, 2, 5, {2, 3, 4}},
        {6, 0, 0, {1, 2, 3, 4, 5}},
        // An excluded index outside the range excludes nothing.
        {6, 2, 1, {2, 3, 4, 5}},
        {6, 2, 9, {2, 3, 4, 5}},
        {2, 0, 1, {0}},
        {1, 0, -1, {0}},
        // A start before the array counts as 0.
        {3, -4, -1, {0, 1, 2}},
    };
    const int draws = 30000;
    for (const Case& c : cases) {
        // The values do not matter here, only the length.
        Ints arr(static_cast<std::size_t>(c.length));
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) {
            int index = ArrayExtension::GetRandomIndex(arr, c.startIndex, c.excludeIndex);
            // Stops at the first index that is not allowed, so the frequencies below are taken
            // over allowed indices alone.
            ASSERT_TRUE(c.allowed.count(index)) << "drew " << index << " from length " << c.length
                                                << " start " << c.startIndex << " exclude " << c.excludeIndex;
            ++counts[index];
        }
        for (int index : c.allowed) {
            // An index that was never drawn reads as 0 from the map and fails as well. For 30000
            // draws the spread is below 0.003, so 0.015 leaves ample room.
            EXPECT_NEAR(counts[index] / static_cast<double>(draws), 1.0 / c.allowed.size(), 0.015)
                << "index " << index << " of length " << c.length << " start " << c.startIndex << " exclude "
                << c.excludeIndex;
        }
    }
    // An excluded index outside the range is normal input and must not be logged.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ArrayExtensionTest, GetRandomIndexWithNothingToPickIsAnErrorNotAHang) {
    struct Case {
        Ints arr;
        int startIndex;
        int excludeIndex;
    };
    // In turn: the only element is excluded, the start equals the length, the start lies beyond
    // it, the array is empty, and the one index left after the start is the excluded one.
    const Case cases[] = {{{7}, 0, 0}, {{1, 2, 3}, 3, -1}, {{1, 2, 3}, 7, -1}, {{}, 0, -1}, {{1, 2}, 1, 1}};
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(ArrayExtension::GetRandomIndex(c.arr, c.startIndex, c.excludeIndex), -1);
        // With no index to use, the value is the element type's default, 0 for int. Each of the
        // two calls logs one line, hence the 2 below.
        EXPECT_EQ(ArrayExtension::GetRandomValue(c.arr, c.startIndex, c.excludeIndex), 0);
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.contains(LogLevel::Error, "GetRandomIndex"));
    }
}

TEST_F(ArrayExtensionTest, GetRandomValueDrawsFromTheAllowedElements) {
    const std::vector<std::string> names = {"red", "green", "blue", "gold"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        // Starting at 1 and leaving out 2 allows only indices 1 and 3, "green" and "gold".
        ++counts[ArrayExtension::GetRandomValue(names, 1, 2)];
    }
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["green"] / 3000.0, 0.5, 0.05);
    EXPECT_NEAR(counts["gold"] / 3000.0, 0.5, 0.05);
}

TEST_F(ArrayExtensionTest, ShuffleGivesEveryOrderEquallyOften) {
    std::map<Ints, int> counts;
    const int shuffles = 60000;
    for (int i = 0; i < shuffles; ++i) {
        Ints arr = {0, 1, 2};
        ArrayExtension::Shuffle(arr);
        ++counts[arr];
    }
    // A swap with any element instead of the ones not yet placed would favour some orders (5/27
    // against 4/27); Fisher–Yates gives each of the six 1/6.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // The tolerance is tight enough to catch the biased swap: 5/27 and 4/27 both lie about
        // 0.0185 from 1/6, well outside 0.01.
        EXPECT_NEAR(count / static_cast<double>(shuffles), 1.0 / 6.0, 0.01);
    }
}

TEST_F(ArrayExtensionTest, ShuffleKeepsTheElementsAndFollowsTheSharedSeed) {
    Ints arr(50);
    std::iota(arr.begin(), arr.end(), 0);
    Random::shared().initState(99u);
    ArrayExtension::Shuffle(arr);
    // Read straight after the shuffle, this value shows how far the shared sequence has moved.
    std::uint32_t afterShuffle = Random::shared().nextUInt();
    // The same seed, the same shuffle; the shared sequence moved by exactly one draw.
    Random::shared().initState(99u);
    Ints again(50);
    std::iota(again.begin(), again.end(), 0);
    ArrayExtension::Shuffle(again);
    EXPECT_EQ(again, arr);
    Random::shared().initState(99u);
    // Skips one draw by hand. The next value matches afterShuffle only if shuffling 50 elements
    // took a single number from the shared sequence.
    Random::shared().nextUInt();
    EXPECT_EQ(afterShuffle, Random::shared().nextUInt());

    // Sorting a copy shows that no element was lost or doubled, while arr keeps its shuffled order
    // for the check that it really changed.
    Ints sorted = arr;
    std::sort(sorted.begin(), sorted.end());
    Ints expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(arr, expected);

    Ints empty;
    // No pair to swap in an empty or one-element array; the call must simply return.
    ArrayExtension::Shuffle(empty);
    Ints single = {4};
    ArrayExtension::Shuffle(single);
    EXPECT_EQ(single, Ints{4});
}

TEST_F(ArrayExtensionTest, ShufflesInTheSameInstantStillDiffer) {
    std::set<Ints> orders;
    // The generator is not seeded again between passes. A seed taken from the clock could repeat
    // within this loop and give equal orders.
    for (int i = 0; i < 20; ++i) {
        Ints arr(10);
        std::iota(arr.begin(), arr.end(), 0);
        ArrayExtension::Shuffle(arr);
        orders.insert(arr);
    }
    // Ten elements have 3628800 orders, so even one repeat in 20 is unlikely; one is still let
    // through.
    EXPECT_GE(orders.size(), 19u);
}

TEST_F(ArrayExtensionTest, ContainsLooksForAnEqualElement) {
    EXPECT_TRUE(ArrayExtension::Contains(Ints{1, 2, 3}, 3));
    EXPECT_FALSE(ArrayExtension::Contains(Ints{1, 2, 3}, 4));
    EXPECT_FALSE(ArrayExtension::Contains(Ints{}, 0));
    EXPECT_TRUE(ArrayExtension::Contains(std::vector<std::string>{"a", "b"}, "b"));
}

TEST_F(ArrayExtensionTest, FlipMirrorsAGrid) {
    const std::vector<Ints> grid = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(ArrayExtension::FlipX(grid), (std::vector<Ints>{{3, 2, 1}, {6, 5, 4}}));
    EXPECT_EQ(ArrayExtension::FlipY(grid), (std::vector<Ints>{{4, 5, 6}, {1, 2, 3}}));
    // Both flips together turn the grid by half a turn.
    EXPECT_EQ(ArrayExtension::FlipX(ArrayExtension::FlipY(grid)), (std::vector<Ints>{{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(ArrayExtension::FlipX(std::vector<Ints>{}), std::vector<Ints>{});
}

// The level defaults to 1 and not 0, so a default-constructed element can be told from a
// zero-filled one.
struct Slot {
    std::string car;
    int level = 1;
};

TEST_F(ArrayExtensionTest, ArrayHelperAddsInPlaceAndHandsTheElementBack) {
    std::vector<Slot> slots;
    // The reference points into the vector and holds only until the next add, which may move the
    // elements. That is why first is not used after second is added.
    Slot& first = ArrayHelper::AddArrayElement(slots);
    first.car = "van";
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].car, "van");
    EXPECT_EQ(slots[0].level, 1);

    // Writing through the reference must reach the stored element: the level goes in as 4 and is
    // read back from the vector as 5.
    Slot& second = ArrayHelper::AddArrayElement(slots, Slot{"truck", 4});
    second.level = 5;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].car, "truck");
    EXPECT_EQ(slots[1].level, 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ArrayExtensionTest, ArrayHelperDeletesOnlyInsideTheArray) {
    Ints arr = {1, 2, 3};
    ArrayHelper::DeleteArrayElement(arr, 1);
    EXPECT_EQ(arr, (Ints{1, 3}));
    EXPECT_TRUE(log.lines().empty());

    // Two elements are left at this point, so 2 is the first index past the end.
    for (int index : {-1, 2, 10}) {
        log.clear();
        ArrayHelper::DeleteArrayElement(arr, index);
        EXPECT_EQ(arr, (Ints{1, 3}));
        // A refused delete leaves the array as it was and logs exactly one warning, which carries
        // the index.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].text, "invalid index in DeleteArrayElement: " + std::to_string(index));
    }
}

} // namespace
} // namespace roadlet
