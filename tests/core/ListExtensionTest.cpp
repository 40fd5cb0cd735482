/*
 * Checks random picks, shuffling and null removal on vectors. Picks and shuffles draw from the one
 * shared generator, which the fixture seeds before each test, so the frequency checks give the
 * same result on each run. Null removal works in place and keeps the order of what stays; it
 * judges an element both by being null and by its text form reading "null". The captured log shows
 * whether a call reported an error.
 */
#include "core/ListExtension.h"

#include "core/Trace.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Random;

class ListExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { Random::shared().initState(31337u); }
    // The generator and the trace state are process-wide, so both go back to their startup state
    // or later tests would inherit them.
    void TearDown() override {
        Random::resetToStartup();
        Trace::resetToStartup();
    }

    LogCapture log;
};

TEST_F(ListExtensionTest, GetRandomValueDrawsFromStartIndexOn) {
    const std::vector<int> list = {10, 11, 12, 13, 14};
    std::map<int, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++counts[ListExtension::GetRandomValue(list, 2)];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (int value : {12, 13, 14}) {
        // With 20000 draws the standard deviation of a share is about 0.0033, so 0.015 leaves over
        // four of them and still catches a skewed pick.
        EXPECT_NEAR(counts[value] / static_cast<double>(draws), 1.0 / 3.0, 0.015) << value;
    }
    std::map<int, int> all;
    for (int i = 0; i < 2000; ++i) {
        ++all[ListExtension::GetRandomValue(list)];
    }
    EXPECT_EQ(all.size(), 5u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ListExtensionTest, GetRandomValueFromAnEmptyRangeIsAnError) {
    // Starting at index 1 in a one-element list leaves nothing to draw: the result is a default
    // value and one line is logged. Callers cannot tell that from a real "" or 0 by the result
    // alone.
    EXPECT_EQ(ListExtension::GetRandomValue(std::vector<std::string>{"a"}, 1), "");
    EXPECT_EQ(ListExtension::GetRandomValue(std::vector<int>{}), 0);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "GetRandomIndex"));
}

TEST_F(ListExtensionTest, ShuffleGivesEveryOrderEquallyOften) {
    std::map<std::vector<char>, int> counts;
    const int shuffles = 60000;
    for (int i = 0; i < shuffles; ++i) {
        std::vector<char> list = {'a', 'b', 'c'};
        ListExtension::Shuffle(list);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // Swapping each place with any of the three would give 27 equal paths over 6 orders, so
        // shares of 4/27 or 5/27. Those are about 0.0185 away from 1/6 and fail the 0.01 limit.
        EXPECT_NEAR(count / static_cast<double>(shuffles), 1.0 / 6.0, 0.01);
    }

    // Seeded by the shared generator: the same seed gives the same order.
    Random::shared().initState(5u);
    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(list);
    // The first shuffle advanced the generator, so it must be seeded again to repeat the order.
    Random::shared().initState(5u);
    std::vector<int> again = {1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(again);
    EXPECT_EQ(again, list);

    std::vector<int> empty;
    ListExtension::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

// A scene object that may already be gone; its text form then reads "null".
struct Prop {
    std::string label;
};
std::string toString(const Prop& prop) {
    return prop.label.empty() ? "null" : prop.label;
}

TEST_F(ListExtensionTest, RemoveNullValuesDropsNullsAndWhatReadsAsNull) {
    Prop cone{"cone"};
    Prop gone{};
    Prop barrel{"barrel"};
    std::vector<const Prop*> props = {nullptr, &cone, &gone, nullptr, &barrel, &gone};
    ListExtension::RemoveNullValues(props);
    // &gone is a valid pointer but its target reads as "null", so it goes along with the real
    // nulls.
    EXPECT_EQ(props, (std::vector<const Prop*>{&cone, &barrel}));

    std::vector<Prop> values = {Prop{"a"}, Prop{}, Prop{"b"}};
    ListExtension::RemoveNullValues(values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].label, "a");
    EXPECT_EQ(values[1].label, "b");

    std::vector<std::string> names = {"null", "van", "Null", "null", "", "truck"};
    ListExtension::RemoveNullValues(names);
    // The text must match "null" exactly: "Null" and the empty string stay.
    EXPECT_EQ(names, (std::vector<std::string>{"van", "Null", "", "truck"}));

    std::vector<const char*> texts = {"x", nullptr, "null", "y"};
    ListExtension::RemoveNullValues(texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0], "x");
    EXPECT_STREQ(texts[1], "y");

    std::vector<std::optional<int>> maybe = {1, std::nullopt, 0, std::nullopt};
    ListExtension::RemoveNullValues(maybe);
    // An optional holding 0 has a value and stays; only the empty ones go.
    EXPECT_EQ(maybe, (std::vector<std::optional<int>>{1, 0}));

    std::vector<int> numbers = {0, 1, 2};
    ListExtension::RemoveNullValues(numbers);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));
}

TEST_F(ListExtensionTest, RemoveNullValuesDropsEmptyAndExpiredSmartPointers) {
    auto kept = std::make_shared<Prop>(Prop{"kept"});
    auto destroyed = std::make_shared<Prop>(Prop{"destroyed"});
    std::vector<std::weak_ptr<Prop>> watchers = {kept, destroyed, std::weak_ptr<Prop>()};
    // This drops the last owner, so the weak pointer in watchers expires.
    destroyed.reset();
    ListExtension::RemoveNullValues(watchers);
    ASSERT_EQ(watchers.size(), 1u);
    EXPECT_EQ(watchers[0].lock(), kept);

    // The last pointer is not null, but its Prop has an empty label and so reads as "null".
    std::vector<std::shared_ptr<Prop>> shared = {nullptr, kept, std::make_shared<Prop>()};
    ListExtension::RemoveNullValues(shared);
    EXPECT_EQ(shared, (std::vector<std::shared_ptr<Prop>>{kept}));

    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(3));
    owned.push_back(nullptr);
    owned.push_back(std::make_unique<int>(4));
    // unique_ptr cannot be copied, so the elements that stay have to be moved into place.
    ListExtension::RemoveNullValues(owned);
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(*owned[0], 3);
    EXPECT_EQ(*owned[1], 4);
}

} // namespace
} // namespace roadlet
