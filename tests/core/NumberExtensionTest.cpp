/*
 * Checks the turning of integers into text: rounding to significant digits with zero padding,
 * expanding exponent forms such as 1.23E+05, and splitting seconds into a clock. Tables of worked
 * cases run through small templates that fix the integer type, since padding depends on it. Two
 * sweeps back them up, one comparing the rounding with plain integer arithmetic on random values,
 * the other stepping through the range of a 32-bit count of seconds. Log output is captured where
 * an error message is part of the result.
 */
#include "core/NumberExtension.h"

#include "core/Trace.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace roadlet {
namespace {

using engine::LogCapture;
using engine::LogLevel;

static_assert(FormattableInteger<std::int16_t> && FormattableInteger<std::uint16_t>);
static_assert(FormattableInteger<std::int32_t> && FormattableInteger<std::uint32_t>);
static_assert(FormattableInteger<std::int64_t> && FormattableInteger<std::uint64_t>);
// On many platforms long long is a different type from std::int64_t although both have 64 bits, so
// it needs its own check.
static_assert(FormattableInteger<long long> && FormattableInteger<unsigned long long>);
static_assert(!FormattableInteger<bool> && !FormattableInteger<char> && !FormattableInteger<std::int8_t>);

template <class T>
struct FormatCase {
    T value;
    // The number of significant digits to keep.
    std::uint16_t n;
    // Pads with leading zeros to the type's capacity; a minus sign is not counted.
    bool fix;
    const char* expected;
};

// Callers name T explicitly: it cannot be deduced from nested braces, and a literal such as 7 has
// to be tested as the type meant.
template <class T>
void expectFormats(std::initializer_list<FormatCase<T>> cases) {
    for (const FormatCase<T>& c : cases) {
        EXPECT_EQ(NumberExtension::Format(c.value, c.n, c.fix), c.expected)
            << "Format(" << +c.value << ", " << c.n << ", " << c.fix << ")";
    }
}

TEST(NumberExtensionFormat, RoundsIntsToSignificantDigits) {
    // {123456, 3} keeps 123 and drops 456, which is less than half of 1000, so the result is
    // 123000. {12345, 4} drops exactly half of 10 and goes up to 12350. The sign is set aside
    // while rounding, which is why -125 moves away from zero to -130.
    expectFormats<std::int32_t>({
        {100000, 1, false, "100000"},
        {-123456, 2, false, "-120000"},
        {123456, 3, false, "123000"},
        {123456, 10, false, "0000123456"},
        {7, 2, true, "0000000007"},
        {-7, 3, true, "-0000000007"},
        {0, 1, false, "0"},
        {0, 1, true, "0000000000"},
        // Short enough values come out as they are.
        {999, 3, false, "999"},
        {-42, 9, false, "-42"},
        // Halves go away from zero, on either side.
        {125, 2, false, "130"},
        {-125, 2, false, "-130"},
        {124, 2, false, "120"},
        {12345, 4, false, "12350"},
        {-12345, 4, false, "-12350"},
        // A carry through all the digits adds one.
        {999, 2, false, "1000"},
        {99999, 2, false, "100000"},
        {-9950, 2, false, "-10000"},
        // n is kept within [1, 10]; at 10 the text is always padded.
        {123456, 0, false, "100000"},
        {5, 0, false, "5"},
        {123456, 11, false, "0000123456"},
        {123456, 65535, false, "0000123456"},
        {-2147483647 - 1, 10, false, "-2147483648"},
        {2147483647, 10, false, "2147483647"},
        {123456, 5, true, "0000123460"},
    });
}

TEST(NumberExtensionFormat, ARoundedValueBeyondItsTypeKeepsTheRightDigits) {
    // 2147483647 to three digits keeps 214 and drops 7483647, more than half of 10000000, which
    // gives 2150000000. That is beyond the largest int32, so storing the rounded value back in its
    // own type would spoil it.
    expectFormats<std::int32_t>({
        {2147483647, 3, true, "2150000000"},
        {2147483647, 3, false, "2150000000"},
        {-2147483647 - 1, 9, true, "-2147483650"},
    });
    expectFormats<std::int16_t>({{-32768, 4, true, "-32770"}, {32767, 2, false, "33000"}});
    expectFormats<std::uint16_t>({{65535, 2, true, "66000"}});
    expectFormats<std::uint32_t>({{4294967295u, 9, true, "4294967300"}});
    expectFormats<std::int64_t>(
        {{std::numeric_limits<std::int64_t>::max(), 18, false, "9223372036854775810"},
         {std::numeric_limits<std::int64_t>::min(), 18, true, "-9223372036854775810"}});
    // The result, 18446744073709551620, does not even fit the widest integer type, so no larger
    // type could stand in for working on the digits.
    expectFormats<std::uint64_t>(
        {{std::numeric_limits<std::uint64_t>::max(), 19, true, "18446744073709551620"}});
}

TEST(NumberExtensionFormat, EachTypePadsToItsOwnCapacity) {
    // Five digits for 16 bits, ten for 32, nineteen for signed and twenty for unsigned 64 bits.
    // The sign comes on top, so -5 becomes -00005, six characters.
    expectFormats<std::int16_t>({
        {7, 1, true, "00007"},
        {12345, 2, false, "12000"},
        {-32768, 5, false, "-32768"},
        {-5, 3, true, "-00005"},
    });
    expectFormats<std::uint16_t>(
        {{65535, 5, false, "65535"}, {9, 3, true, "00009"}, {65535, 2, false, "66000"}});
    // Rounding comes before padding: 12 to one digit is 10, and only then is it filled up to
    // 0000000010.
    expectFormats<std::uint32_t>({
        {4294967295u, 3, false, "4290000000"},
        {4294967295u, 10, false, "4294967295"},
        {12u, 1, true, "0000000010"},
    });
    expectFormats<std::int64_t>({
        {std::numeric_limits<std::int64_t>::min(), 19, false, "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::min(), 1, false, "-9000000000000000000"},
        {42, 2, true, "0000000000000000042"},
        {1234567890123, 4, false, "1235000000000"},
    });
    expectFormats<std::uint64_t>({
        {std::numeric_limits<std::uint64_t>::max(), 20, false, "18446744073709551615"},
        {std::numeric_limits<std::uint64_t>::max(), 1, false, "20000000000000000000"},
        {1u, 1, true, "00000000000000000001"},
    });
}

template <class T>
class NumberExtensionTyped : public ::testing::Test {};
using SixIntegers =
    ::testing::Types<std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>;
TYPED_TEST_SUITE(NumberExtensionTyped, SixIntegers);

TYPED_TEST(NumberExtensionTyped, CapacityIsTheDigitCountOfTheWidestValue) {
    using T = TypeParam;
    // Measured on the largest value, not the smallest, whose minus sign would add one to the
    // count.
    EXPECT_EQ(NumberExtension::capacity<T>(), std::to_string(std::numeric_limits<T>::max()).size());
}

// The rounding done on digit strings against plain integer arithmetic, over values of every length.
TYPED_TEST(NumberExtensionTyped, FormatAgreesWithIntegerRounding) {
    using T = TypeParam;
    constexpr std::uint16_t capacity = NumberExtension::capacity<T>();
    // A fixed seed, so that a failing value turns up again on the next run.
    std::mt19937_64 random(12345u);
    for (int i = 0; i < 3000; ++i) {
        // A random digit count first, so short values are as common as long ones.
        const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        const auto maxDigits = static_cast<int>(std::to_string(limit).size());
        int digits = std::uniform_int_distribution<int>(1, maxDigits)(random);
        std::uint64_t low = 1;
        // Leaves low at the smallest number with that many digits: 100 for three digits.
        for (int d = 1; d < digits; ++d) {
            low *= 10;
        }
        // For the greatest length the range must stop at the type's own limit. With five digits an
        // int16 may reach 32767 but not 99999, and for 64 bits low * 10 could overflow.
        std::uint64_t high = digits == maxDigits ? limit : low * 10 - 1;
        std::uint64_t magnitude =
            std::uniform_int_distribution<std::uint64_t>(digits == 1 ? 0 : low, high)(random);
        // The magnitude never exceeds the type's maximum, so negating it is always possible. The
        // one value this leaves out, the minimum of a signed type, is covered by the tables above.
        bool negative = std::is_signed_v<T> && random() % 2 == 0;
        T value =
            negative ? static_cast<T>(-static_cast<std::int64_t>(magnitude)) : static_cast<T>(magnitude);
        // Stays below the capacity because at n = capacity Format pads whether fix is set or not,
        // which the expectation below does not model.
        auto n = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(1, capacity - 1)(random));
        bool fix = random() % 2 == 0;

        std::string text = std::to_string(magnitude);
        std::string expectedDigits = text;
        if (text.size() > n) {
            std::uint64_t unit = 1;
            for (std::size_t k = n; k < text.size(); ++k) {
                // Ends as ten to the number of dropped digits. At most 19 digits are dropped, as n
                // is at least 1, so unit still fits 64 bits.
                unit *= 10;
            }
            std::uint64_t kept = magnitude / unit;
            std::uint64_t rest = magnitude % unit;
            // unit is a power of ten from 10 upwards, so half of it is exact. For 12345 with n =
            // 2, unit is 1000, kept 12 and rest 345, and the result is 12000; a rest of 500 would
            // make it 13000.
            if (rest >= unit / 2) {
                ++kept;
            }
            // A carry (999 to 1000) makes kept one digit longer, as it should.
            expectedDigits = std::to_string(kept) + std::string(text.size() - n, '0');
        }
        // Done after the rounding, so a digit gained by a carry takes the place of one zero.
        if (fix && expectedDigits.size() < capacity) {
            expectedDigits.insert(0, capacity - expectedDigits.size(), '0');
        }
        std::string expected = (negative && magnitude != 0 ? "-" : "") + expectedDigits;
        ASSERT_EQ(NumberExtension::Format(value, n, fix), expected)
            << "Format(" << +value << ", " << n << ", " << fix << ")";
    }
}

TEST(NumberExtensionFixLength, ExpandsTheGeneralFormAndPads) {
    struct Case {
        const char* text;
        // The least number of digits when fix is set, not counting the sign: -4.5E+03 with 6 gives
        // -004500. Without fix it has no effect.
        std::uint16_t fixLen;
        bool fix;
        const char* expected;
    };
    const Case cases[] = {
        {"1.23E+05", 10, false, "123000"},
        {"1E+05", 10, false, "100000"},
        {"-4.5E+03", 10, false, "-4500"},
        {"1.234E+10", 10, false, "12340000000"},
        {"-4.5E+03", 6, true, "-004500"},
        {"1.23E+05", 10, true, "0000123000"},
        {"12", 5, true, "00012"},
        {"-12", 5, true, "-00012"},
        // Padding never cuts a longer number short.
        {"123456", 3, true, "123456"},
        {"123456", 3, false, "123456"},
        // Read as the integer parsers read: blanks, a sign, leading zeros.
        {" +12 ", 4, true, "0012"},
        {"007", 2, true, "07"},
        {"-0", 3, true, "000"},
        // Without fix a text that is no number is no concern.
        {"abc", 5, false, "abc"},
    };
    // Captures the whole table, so that the last check covers every case, including "abc", which
    // is returned untouched and must not be logged.
    LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(NumberExtension::FixLength(c.text, c.fixLen, c.fix), c.expected) << c.text;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(NumberExtensionFixLength, AFixedTextThatIsNoWholeNumberIsAnError) {
    LogCapture log;
    for (const char* text : {"abc", "1.5", "", "12a", "1E+x"}) {
        // Cleared for every text, so that the count below belongs to this one alone.
        log.clear();
        // The text comes back unchanged, not padded or emptied, and the one error logged quotes
        // it.
        EXPECT_EQ(NumberExtension::FixLength(text, 4, true), text);
        ASSERT_EQ(log.lines().size(), 1u) << text;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(text), std::string::npos);
    }
}

template <class T>
struct TimeCase {
    T value;
    bool showHour;
    const char* expected;
};

template <class T>
void expectTimes(std::initializer_list<TimeCase<T>> cases) {
    for (const TimeCase<T>& c : cases) {
        EXPECT_EQ(NumberExtension::FormatToTime(c.value, c.showHour), c.expected)
            << "FormatToTime(" << +c.value << ", " << c.showHour << ")";
    }
}

TEST(NumberExtensionFormatToTime, SplitsSecondsIntoClockParts) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are padded to two digits but not limited to them, so
    // 360000 gives 100:00:00. Negative counts show as zero.
    expectTimes<std::int32_t>({
        {111, true, "00:01:51"},
        {123456789, true, "34293:33:09"},
        {-5, true, "00:00:00"},
        {59, false, "00:59"},
        // Without hours the hours are dropped, not folded into the minutes.
        {3600, false, "00:00"},
        {3725, false, "02:05"},
        {3725, true, "01:02:05"},
        {0, true, "00:00:00"},
        {0, false, "00:00"},
        {59, true, "00:00:59"},
        {60, true, "00:01:00"},
        {3599, true, "00:59:59"},
        {359999, true, "99:59:59"},
        {360000, true, "100:00:00"},
        {2147483647, true, "596523:14:07"},
    });
}

TEST(NumberExtensionFormatToTime, EveryTypeIsBroughtIntoTheIntRange) {
    expectTimes<std::int16_t>({{-32768, true, "00:00:00"}, {32767, true, "09:06:07"}});
    expectTimes<std::uint16_t>({{65535, true, "18:12:15"}});
    // Both values lie above 2147483647 and are brought down to it. That is 596523 hours and 847
    // seconds, or 14:07, which is all that remains when the hours are hidden.
    expectTimes<std::uint32_t>({{4294967295u, true, "596523:14:07"}, {2147483648u, false, "14:07"}});
    expectTimes<std::int64_t>({
        {std::numeric_limits<std::int64_t>::min(), true, "00:00:00"},
        {std::numeric_limits<std::int64_t>::max(), true, "596523:14:07"},
        {3725, false, "02:05"},
    });
    expectTimes<std::uint64_t>({{std::numeric_limits<std::uint64_t>::max(), true, "596523:14:07"}});
}

TEST(NumberExtensionFormatToTime, StaysAValidClockWhereSinglePrecisionRunsOut) {
    // 4097 hours less one second: in single precision the hours step gives 4097.
    EXPECT_EQ(NumberExtension::FormatNumberToTime(14749199, true), "4096:59:59");
    EXPECT_EQ(NumberExtension::FormatNumberToTime(-1, true), "00:00:00");
    // The counter has 64 bits because the last addition goes past the largest int32. 7919 shares
    // no factor with 3600, so the sweep does not keep to a few minutes and seconds; it visits
    // about 271,000 values.
    for (std::int64_t seconds = 0; seconds <= 2147483647; seconds += 7919) {
        auto value = static_cast<std::int32_t>(seconds);
        auto twoDigits = [](int part) { return (part < 10 ? "0" : "") + std::to_string(part); };
        std::string expected = twoDigits(value / 60 % 60);
        expected += ':';
        expected += twoDigits(value % 60);
        std::string hours = NumberExtension::FormatNumberToTime(value, true);
        ASSERT_EQ(NumberExtension::FormatNumberToTime(value, false), expected) << value;
        ASSERT_EQ(hours.substr(hours.size() - 5), expected) << value;
        // The hours vary in length, so they are whatever stands before the six characters of
        // ":mm:ss". They are compared as a number, which makes a leading zero harmless.
        ASSERT_EQ(std::stoll(hours.substr(0, hours.size() - 6)), value / 3600) << value;
    }
}

} // namespace
} // namespace roadlet
