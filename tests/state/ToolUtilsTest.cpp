/*
 * Checks the list storage, number parsing and big-number display of ToolUtils. Lists are saved as
 * one joined text per key and split again on reading; an int list must also parse entry by entry
 * and may have to fit a range. A list that cannot be read is moved to a backup key and the caller
 * gets its default list. The list tests need the store from the fixture, while the parsing,
 * splitting and formatting tests are plain functions of their input.
 */
#include "state/ToolUtils.h"

#include "StateFixture.h"

#include <functional>

using namespace roadlet;
using roadlet::testing::StateFixture;

namespace {

class ToolUtilsLists : public StateFixture {};

TEST_F(ToolUtilsLists, IntListsAreJoinedByLineFeedsWithNothingAfterTheLast) {
    // Without a separator argument the line feed is used; the other overload takes its own, such
    // as "|".
    EXPECT_TRUE(ToolUtils::SetIntArray("k", {1, 2, 3}));
    EXPECT_EQ(store().getString("k"), "1\n2\n3");
    EXPECT_EQ(ToolUtils::GetIntArray("k"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(ToolUtils::SetIntArray("neg", "|", {-4, 0, 2147483647}));
    EXPECT_EQ(store().getString("neg"), "-4|0|2147483647");
    EXPECT_EQ(ToolUtils::GetIntArray("neg", "|"), (std::vector<std::int32_t>{-4, 0, 2147483647}));
}

TEST_F(ToolUtilsLists, AStoredListKeepsItsOwnLengthWhateverTheCallerExpects) {
    std::vector<std::int32_t> thirty(30);
    for (int i = 0; i < 30; ++i) {
        thirty[i] = i * 7;
    }
    ToolUtils::SetIntArray("long", thirty);
    // The last two arguments are the default entry and the default length. They serve only when
    // there is no readable list, so 30 stored entries are neither cut to 28 nor is the single 5
    // below padded.
    EXPECT_EQ(ToolUtils::GetIntArray("long", 0, 28), thirty);
    ToolUtils::SetIntArray("short", {5});
    EXPECT_EQ(ToolUtils::GetIntArray("short", 0, 28), std::vector<std::int32_t>{5});
}

TEST_F(ToolUtilsLists, MissingKeysGiveTheDefaultListOrNothing) {
    EXPECT_EQ(ToolUtils::GetIntArray("absent", 9, 3), (std::vector<std::int32_t>{9, 9, 9}));
    EXPECT_TRUE(ToolUtils::GetIntArray("absent").empty());
    EXPECT_EQ(ToolUtils::GetStringArray("absent", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_TRUE(ToolUtils::GetStringArray("absent").empty());
    // Handing out a default list does not create the key.
    EXPECT_FALSE(store().hasKey("absent"));
}

TEST_F(ToolUtilsLists, EmptyListsWriteNothing) {
    // The false result tells the caller that nothing was stored; emptying a list is done with
    // ClearArray.
    EXPECT_FALSE(ToolUtils::SetIntArray("k", {}));
    EXPECT_FALSE(ToolUtils::SetStringArray("t", {}));
    EXPECT_FALSE(store().hasKey("k"));
    EXPECT_FALSE(store().hasKey("t"));
}

TEST_F(ToolUtilsLists, TextListsAndClearing) {
    // The empty middle entry survives as two line feeds in a row, so the positions of later
    // entries do not shift.
    ToolUtils::SetStringArray("t", {"1|5", "", "2|7"});
    EXPECT_EQ(store().getString("t"), "1|5\n\n2|7");
    EXPECT_EQ(ToolUtils::GetStringArray("t", "", 2), (std::vector<std::string>{"1|5", "", "2|7"}));
    EXPECT_TRUE(ToolUtils::ClearArray("t"));
    EXPECT_TRUE(store().hasKey("t"));
    // The key still exists, so the fallback "gone" is not used.
    EXPECT_EQ(store().getString("t", "gone"), "");
    // The cleared text is one empty text as a text list and no entries as an int list.
    EXPECT_EQ(ToolUtils::GetStringArray("t", "d", 2), std::vector<std::string>{""});
    // A cleared list differs from a missing one: this gives no entries, where an absent key would
    // give 28 zeros.
    EXPECT_TRUE(ToolUtils::GetIntArray("t", 0, 28).empty());
}

TEST_F(ToolUtilsLists, ADamagedIntListIsBackedUpAndReadsAsTheDefault) {
    store().setString("save-id-composeElementBuyTimes", "3\n1\nx1\n2");
    engine::LogCapture log;
    // One bad entry, "x1", discards the whole list; the good 3, 1 and 2 are not kept in part.
    EXPECT_EQ(ToolUtils::GetIntArray("save-id-composeElementBuyTimes", 0, 28),
              std::vector<std::int32_t>(28, 0));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "save-id-composeElementBuyTimes"));
    EXPECT_TRUE(log.contains("3\n1\nx1\n2"));
    EXPECT_EQ(store().getString("save-id-composeElementBuyTimes.damaged"), "3\n1\nx1\n2");
    // Unlike a damaged StoredValue, the key is removed and not refilled with the default.
    EXPECT_FALSE(store().hasKey("save-id-composeElementBuyTimes"));

    // A second damage does not overwrite the first backup.
    store().setString("save-id-composeElementBuyTimes", "99999999999");
    // All digits, but too large for 32 bits, which counts as damage too.
    EXPECT_TRUE(ToolUtils::GetIntArray("save-id-composeElementBuyTimes").empty());
    EXPECT_EQ(store().getString("save-id-composeElementBuyTimes.damaged"), "3\n1\nx1\n2");
    // Later backups get a number at the end, starting with 2.
    EXPECT_EQ(store().getString("save-id-composeElementBuyTimes.damaged.2"), "99999999999");
}

TEST_F(ToolUtilsLists, ListsOfTheWrongTypeOrOutOfRangeAreDamaged) {
    struct Case {
        const char* what;
        std::function<void()> put;
        std::function<bool()> readsAsDefault;
        const char* kept;
    };
    // Both ends are allowed: 0 and 2 pass, 3 and -1 do not.
    const ToolUtils::IntRange states{0, 2};
    const Case cases[] = {
        {"int list stored as int", [&] { store().setInt("k", 4); },
         [] { return ToolUtils::GetIntArray("k", 0, 3) == std::vector<std::int32_t>(3, 0); }, "4"},
        {"int list stored as float", [&] { store().setFloat("k", 2.5f); },
         [] { return ToolUtils::GetIntArray("k").empty(); }, "2.5"},
        {"text list stored as int", [&] { store().setInt("k", 7); },
         [] {
             // The caller's default length applies here: two entries of "d".
             return ToolUtils::GetStringArray("k", "d", 2) == std::vector<std::string>{"d", "d"};
         },
         "7"},
        {"text list stored as int, no default", [&] { store().setInt("k", 7); },
         [] { return ToolUtils::GetStringArray("k").empty(); }, "7"},
        {"entry above the range", [&] { store().setString("k", "0\n3\n1"); },
         [&] { return ToolUtils::GetIntArray("k", 0, 3, states) == std::vector<std::int32_t>(3, 0); },
         "0\n3\n1"},
        {"entry below the range", [&] { store().setString("k", "-1"); },
         [&] { return ToolUtils::GetIntArray("k", 9, 2, states) == std::vector<std::int32_t>(2, 9); }, "-1"},
    };
    // Each case writes its own damage first, then reads. The backup holds the old value as text,
    // so the float 2.5 is kept as "2.5".
    for (const Case& c : cases) {
        store().deleteAll();
        c.put();
        engine::LogCapture log;
        EXPECT_TRUE(c.readsAsDefault()) << c.what;
        EXPECT_EQ(store().getString("k.damaged"), c.kept) << c.what;
        EXPECT_FALSE(store().hasKey("k")) << c.what;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"k\"")) << c.what;
    }
    // Within the range the list is read as stored, whatever its length.
    store().setString("k", "0\n2\n1\n2");
    // Four entries come back although the default length is 3.
    EXPECT_EQ(ToolUtils::GetIntArray("k", 0, 3, states), (std::vector<std::int32_t>{0, 2, 1, 2}));
}

TEST(ToolUtilsParseInt, AcceptsWhatAWholeNumberLooksLike) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Blanks around the number and one leading sign are accepted; a blank after the sign, a second
    // sign, a fraction or trailing letters give no value. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {{"0", 0},
                          {"-12", -12},
                          {" 42 ", 42},
                          {"+7", 7},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", {}},
                          {"", {}},
                          {"1.5", {}},
                          {"12a", {}},
                          {"+-1", {}},
                          {"- 1", {}},
                          {"\t3\r", 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToolUtils::ParseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ToolUtilsSplit, KeepsEmptyPieces) {
    // n separators give n + 1 pieces: three bars make four, the last one empty.
    EXPECT_EQ(ToolUtils::Split("a||b|", "|"), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(ToolUtils::Split("", "|"), std::vector<std::string_view>{""});
    // The separator is matched as a whole text, not as a set of characters.
    EXPECT_EQ(ToolUtils::Split("a\r\nb", "\r\n"), (std::vector<std::string_view>{"a", "b"}));
}

TEST(FormatBigIntger, CutsToTwoDecimalsWithTheGroupSuffix) {
    struct Case {
        const char* value;
        const char* text;
    };
    // Digits are cut, not rounded: 12345 is 12.345k and shows as 12.34k, and 999999 stays 999.99k
    // instead of becoming 1000.00k. Below 1000 there are no decimals, and a minus sign does not
    // change the grouping.
    const Case cases[] = {
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1.00k"},
        {"1234", "1.23k"},
        {"12345", "12.34k"},
        {"999999", "999.99k"},
        {"1234567", "1.23m"},
        {"1234567890", "1.23g"},
        {"1999999999999", "1.99b"},
        {"123456789012345", "123.45b"},
        {"1234567890123456", "1.23t"},
        {"1000000000000000000", "1.00aa"},
        {"123456789012345678901234567890", "123.45ad"},
        // Past "ad" the two-letter suffixes go on: ae, af, ..., az, ba, ...
        {"1000000000000000000000000000000", "1.00ae"},
        {"-123", "-123"},
        {"-1234", "-1.23k"},
        {"-1234567", "-1.23m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolUtils::formatBigIntger(*parseBigInteger(c.value)), c.text) << c.value;
    }
}

TEST(FormatBigIntger, TwoLetterSuffixesRunToZzThenAPowerOfTen) {
    BigInteger ten = 10;
    // "aa" stands for 10^18 and each suffix covers three more digits, so 26 steps later, at 10^96,
    // comes "ba".
    EXPECT_EQ(ToolUtils::formatBigIntger(boost::multiprecision::pow(ten, 3 * 26 + 18)), "1.00ba");
    // The last of the 676 letter pairs: 18 + 3 * 675 = 2043.
    EXPECT_EQ(ToolUtils::formatBigIntger(boost::multiprecision::pow(ten, 2043) * 3), "3.00zz");
    EXPECT_EQ(ToolUtils::formatBigIntger(boost::multiprecision::pow(ten, 2046) * 4 + 123), "4.00e2046");
    // The argument is the number of digits, not the power: 10^18 has 19 digits and gets "aa".
    EXPECT_EQ(ToolUtils::bigIntegerSuffix(3), "");
    EXPECT_EQ(ToolUtils::bigIntegerSuffix(4), "k");
    EXPECT_EQ(ToolUtils::bigIntegerSuffix(19), "aa");
    EXPECT_EQ(ToolUtils::bigIntegerSuffix(28), "ad");
}

} // namespace
