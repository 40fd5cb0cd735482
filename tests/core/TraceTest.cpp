/*
 * Checks how Trace turns mixed values into one comma-separated line and hands it to the engine
 * log. GetMessage returns the text as an optional, while the Log calls write it at their level,
 * with an optional Context in front. The small types below each take a different way to text: a
 * toString overload, a stream operator, a plain enum number or a name() method. LogCapture
 * collects the written lines, and the fixture resets Trace after each test because its switch is
 * global.
 */
#include "core/Trace.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <string>

namespace roadlet {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Counts how often its text form is asked for, to prove that a disabled log builds nothing.
struct CountingValue {
    // A pointer to the test's own counter, so copies of the value still count in one place.
    int* conversions;
};
// Declared after Trace.h, so a template there can reach it only by argument-dependent lookup; it
// has to stay in the namespace of CountingValue.
std::string toString(const CountingValue& value) {
    ++*value.conversions;
    return "counted";
}

// Text form through operator<<.
struct Gear {
    int number;
    double ratio;
};
std::ostream& operator<<(std::ostream& out, const Gear& gear) {
    return out << "gear" << gear.number << ':' << gear.ratio;
}

// Has no toString, so it is written as its number, where Lane below is written by name.
enum class MJump { Idle = 0, Rising = 3 };
enum class Lane { Left, Right };
std::string_view toString(Lane lane) {
    return lane == Lane::Left ? "Left" : "Right";
}

struct NamedThing {
    std::string n;
    // Mutable because name() is const, yet the tests need to know how often it was read.
    mutable int nameReads = 0;
    const std::string& name() const {
        ++nameReads;
        return n;
    }
};

class TraceTest : public ::testing::Test {
protected:
    // Turns the log back on even when a test that disabled it stops early at a failed ASSERT.
    void TearDown() override { Trace::resetToStartup(); }

    LogCapture log;
};

TEST_F(TraceTest, JoinsTheTextFormsWithACommaAndNoBlanks) {
    const char* nullText = nullptr;
    int* nullNumber = nullptr;
    int seven = 7;
    struct Case {
        std::optional<std::string> message;
        std::string expected;
    };
    // Every entry is built while the log is enabled, so an empty message is an empty string and
    // not nullopt. Null pointers and an empty optional read as "null"; a pointer or optional with
    // a value reads as that value.
    const Case cases[] = {
        {Trace::GetMessage("当前动作没激活", "MJump"), "当前动作没激活,MJump"},
        {Trace::GetMessage("only"), "only"},
        {Trace::GetMessage(), ""},
        {Trace::GetMessage(std::string("a"), std::string_view("b"), 'c', "d"), "a,b,c,d"},
        {Trace::GetMessage("speed", 12, -3, 2.5f, 0.1f, 0.25, true, false),
         "speed,12,-3,2.5,0.1,0.25,true,false"},
        {Trace::GetMessage(std::numeric_limits<std::uint64_t>::max(),
                           std::numeric_limits<std::int64_t>::min()),
         "18446744073709551615,-9223372036854775808"},
        // Small integer types are numbers, not characters.
        {Trace::GetMessage(static_cast<std::int8_t>(-5), static_cast<std::uint8_t>(200)), "-5,200"},
        {Trace::GetMessage(MJump::Rising, MJump::Idle), "3,0"},
        {Trace::GetMessage(Lane::Right, Lane::Left), "Right,Left"},
        {Trace::GetMessage(nullptr, nullText, nullNumber, std::optional<int>()), "null,null,null,null"},
        {Trace::GetMessage(&seven, std::optional<int>(8)), "7,8"},
        {Trace::GetMessage(engine::Vector2(1.0f, 2.5f), engine::Vector3(-1.0f, 0.0f, 3.0f)),
         "(1,2.5),(-1,0,3)"},
        {Trace::GetMessage(Gear{3, 1.5}), "gear3:1.5"},
        // The separator is only between values; empty texts still take their place.
        {Trace::GetMessage("", "", "x"), ",,x"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.message.has_value()) << c.expected;
        EXPECT_EQ(*c.message, c.expected);
    }
}

// A numpunct that writes numbers the way some phones' locales do: 1.234.567,5.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three, repeated to the left.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(TraceTest, NumbersIgnoreTheProcessLocale) {
    // The new locale takes ownership of the facet, so it isn't deleted here. A stream created from
    // now on starts with this locale, which is why Gear with its own stream operator is part of
    // the message: its 1234 would otherwise come out as 1.234.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::optional<std::string> message = Trace::GetMessage(1234567, 2.5f, Gear{1234, 1234.5});
    // Restored before the check, so the changed locale doesn't reach the test framework's output
    // or later tests.
    std::locale::global(previous);
    EXPECT_EQ(message, "1234567,2.5,gear1234:1234.5");
}

TEST_F(TraceTest, EachLogGoesOutAtItsLevel) {
    Trace::Log("当前动作没激活", "MJump");
    Trace::LogWarning("low fuel", 3);
    Trace::LogError("no road", 2.5f);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "当前动作没激活,MJump");
    EXPECT_EQ(log.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[1].text, "low fuel,3");
    EXPECT_EQ(log.lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[2].text, "no road,2.5");
}

// The name stands in brackets and is followed by a blank, not by the comma that joins the values.
// A null object or an empty name drops the brackets and the blank altogether.
TEST_F(TraceTest, AContextPutsItsNameInFrontOfTheLine) {
    NamedThing car{"Car_3"};
    const NamedThing* missing = nullptr;
    Trace::Log(Trace::Context(car), "stuck at", engine::Vector2(1.0f, 2.0f));
    Trace::LogWarning(Trace::Context(&car), "slow");
    Trace::LogError(Trace::Context("Garage"), "full", 12);
    Trace::Log(Trace::Context(missing), "no owner");
    Trace::Log(Trace::Context(""), "unnamed");
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[0].text, "[Car_3] stuck at,(1,2)");
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[1].text, "[Car_3] slow");
    EXPECT_EQ(log.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[2].text, "[Garage] full,12");
    EXPECT_EQ(log.lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[3].text, "no owner");
    EXPECT_EQ(log.lines()[4].text, "unnamed");
}

TEST_F(TraceTest, WhileDisabledNothingIsWrittenAndNoTextIsBuilt) {
    int conversions = 0;
    NamedThing car{"Car_3"};
    // The switch alone must stop the work: the arguments are still passed in, but neither their
    // text nor the context's name may be asked for.
    Trace::enable = false;
    EXPECT_FALSE(Trace::isEnable());

    EXPECT_EQ(Trace::GetMessage("value", CountingValue{&conversions}), std::nullopt);
    Trace::Log("value", CountingValue{&conversions});
    Trace::LogWarning(CountingValue{&conversions});
    Trace::LogError("value", CountingValue{&conversions}, 3);
    Trace::LogError(Trace::Context(car), CountingValue{&conversions});

    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(conversions, 0);
    // Creating a Context doesn't read the name; that waits until a line is really written.
    EXPECT_EQ(car.nameReads, 0);

    // The same calls do the work once the log is back on.
    Trace::resetToStartup();
    EXPECT_TRUE(Trace::isEnable());
    Trace::LogError(Trace::Context(car), CountingValue{&conversions});
    EXPECT_EQ(conversions, 1);
    // One line reads the name once and converts the value once, so the zeros above weren't due to
    // counters that never move.
    EXPECT_EQ(car.nameReads, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[Car_3] counted");
    EXPECT_EQ(Trace::GetMessage(CountingValue{&conversions}), "counted");
}

} // namespace
} // namespace roadlet
