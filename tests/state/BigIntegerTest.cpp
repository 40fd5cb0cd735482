/*
 * Checks how big whole numbers are read, rounded and printed. A table feeds texts to
 * parseBigInteger and turns the accepted ones back with toDecimalText, while the other tests
 * compare division, conversion from double and digit grouping with literal results. The tests
 * share no state, so their order does not matter.
 */
#include "state/BigInteger.h"

#include <gtest/gtest.h>

#include <limits>

using namespace roadlet;

namespace {

TEST(BigInteger, ParsesDecimalTextOnly) {
    struct Case {
        const char* text;
        const char* value; // nullptr: not a number
    };
    // The 39-digit row is past the 64-bit range, so parsing through a built-in 64-bit integer
    // would fail it.
    const Case cases[] = {
        {"0", "0"},
        {"20000", "20000"},
        {"-15", "-15"},
        {"+15", "15"},
        {" 42\n", "42"},
        {"123456789012345678901234567890123456789", "123456789012345678901234567890123456789"},
        {"", nullptr},
        {"-", nullptr},
        {"12e5", nullptr},
        {"1,000", nullptr},
        {"0x10", nullptr},
        {"1 2", nullptr},
        {"abc", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<BigInteger> v = parseBigInteger(c.text);
        if (c.value == nullptr) {
            EXPECT_FALSE(v.has_value()) << c.text;
        } else {
            // Ends the test on an empty result, since the next line dereferences the optional.
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_EQ(toDecimalText(*v), c.value);
        }
    }
}

TEST(BigInteger, DivisionAndFloatsTruncateTowardZero) {
    EXPECT_EQ(BigInteger(7) / 2, 3);
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(truncToBigInteger(2.99), 2);
    EXPECT_EQ(truncToBigInteger(-2.99), -2);
    // 1.5e20 does not fit in 64 bits but is exact as a double, so every digit can be compared.
    EXPECT_EQ(truncToBigInteger(1.5e20), BigInteger("150000000000000000000"));
    EXPECT_EQ(truncToBigInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToBigInteger(std::numeric_limits<double>::infinity()), 0);
}

TEST(BigInteger, GroupsThousands) {
    EXPECT_EQ(groupThousands(0), "0");
    EXPECT_EQ(groupThousands(999), "999");
    EXPECT_EQ(groupThousands(1234567), "1,234,567");
    EXPECT_EQ(groupThousands(-1234), "-1,234");
    EXPECT_EQ(groupThousands(100000), "100,000");
}

} // namespace
