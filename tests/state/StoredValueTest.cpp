/*
 * Checks how a StoredValue reads, repairs and writes one key of the store. A sound value comes
 * back as stored, and an absent key gives the default and writes nothing. Damage, meaning a wrong
 * stored type, a bad form or a number out of range, gives the default too, but get() also backs up
 * the old text, logs one error and stores the default, while read() only reports it. The tests put
 * raw values straight into the store, read them through shared constants, then compare value,
 * store and log.
 */
#include "state/StoredValue.h"

#include "StateFixture.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace roadlet;
using roadlet::testing::StateFixture;
using roadlet::testing::StoredRaw;

namespace {

class StoredValues : public StateFixture {};

int errors(const engine::LogCapture& log) {
    int n = 0;
    for (const engine::LogCapture::Line& line : log.lines()) {
        n += line.level == engine::LogLevel::Error;
    }
    return n;
}

// The arguments are key, default, lowest and highest value. The bounds belong to the range: 28
// reads as 28, while 0 falls back to 1.
constexpr StoredValue<std::int32_t> kLevel{"level", 1, 1, 28};
constexpr StoredValue<float> kShare{"share", 0.0f, 0.0f, 0.9f};
constexpr StoredValue<bool> kFlag{"flag", true};
// Kept in the store as decimal text, so a 12 stored as an int counts as damage although it lies in
// range. The bound is the last second of year 9999; one more is refused.
constexpr StoredValue<std::int64_t> kSecond{"second", 0, 0, 315537897599};

bool isWord(const std::string& text) {
    return !text.empty() && text.find(' ') == std::string::npos;
}

// Every kind against what may be stored under its key: the value read back, and for a damaged value
// the text kept under "<key>.damaged" (empty for a sound or absent value).
TEST_F(StoredValues, EachKindReadsItsOwnFormAndTreatsTheRestAsDamage) {
    // Static, so that the lambdas below can use them without a capture. The amount has a lower
    // bound of 0 and no upper one.
    static const StoredValue<std::string> word{"word", "none", &isWord, "one word"};
    static const StoredValue<BigInteger> gold{"gold", BigInteger(20000), BigInteger(0), std::nullopt};
    struct Case {
        const char* what;
        const char* key;
        StoredRaw raw;
        // Turns the value into text, so that kinds with different C++ types fit in one table.
        std::function<std::string()> read;
        std::string value;
        std::string kept;
    };
    auto level = [] { return std::to_string(kLevel.get()); };
    auto share = [] { return textForm(kShare.get()); };
    auto flag = [] { return std::string(kFlag.get() ? "true" : "false"); };
    auto second = [] { return std::to_string(kSecond.get()); };
    auto text = [] { return word.get(); };
    auto amount = [] { return toDecimalText(gold.get()); };
    // NaN is neither below 0 nor above 0.9, so a check that only looks for values outside the
    // bounds would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"int absent", "level", {}, level, "1", ""},
        {"int in range", "level", 28, level, "28", ""},
        {"int below", "level", 0, level, "1", "0"},
        {"int above", "level", 9999, level, "1", "9999"},
        {"int stored as text", "level", std::string("7"), level, "1", "7"},
        {"int stored as float", "level", 7.0f, level, "1", "7"},
        {"float in range", "share", 0.35f, share, "0.35", ""},
        {"float above", "share", 1.0f, share, "0", "1"},
        {"float not a number", "share", nan, share, "0", "nan"},
        {"float stored as int", "share", 0, share, "0", "0"},
        {"flag 0", "flag", 0, flag, "false", ""},
        {"flag 1", "flag", 1, flag, "true", ""},
        {"flag 2", "flag", 2, flag, "true", "2"},
        {"second as text", "second", std::string("63900000000"), second, "63900000000", ""},
        {"second not a number", "second", std::string("soon"), second, "0", "soon"},
        {"second with blanks", "second", std::string(" 12"), second, "0", " 12"},
        {"second negative", "second", std::string("-5"), second, "0", "-5"},
        {"second past year 9999", "second", std::string("315537897600"), second, "0", "315537897600"},
        {"second past 64 bits", "second", std::string("99999999999999999999"), second, "0",
         "99999999999999999999"},
        {"second stored as int", "second", 12, second, "0", "12"},
        {"text accepted", "word", std::string("hello"), text, "hello", ""},
        {"text refused", "word", std::string("two words"), text, "none", "two words"},
        {"text stored as int", "word", 5, text, "none", "5"},
        {"big integer", "gold", std::string("98765432109876543210"), amount, "98765432109876543210", ""},
        {"big integer negative", "gold", std::string("-1"), amount, "20000", "-1"},
        {"big integer stored as int", "gold", 500, amount, "20000", "500"},
    };
    for (const Case& c : cases) {
        // Several cases share a key. A "level.damaged" left by one of them would fail the next
        // case that expects no backup.
        store().deleteAll();
        putRaw(c.key, c.raw);
        // Starts after the raw value is stored, so it holds only what the reads log.
        engine::LogCapture log;
        EXPECT_EQ(c.read(), c.value) << c.what;
        const std::string backup = std::string(c.key) + ".damaged";
        if (c.kept.empty()) {
            EXPECT_FALSE(store().hasKey(backup)) << c.what;
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, c.key)) << c.what;
            continue;
        }
        EXPECT_EQ(store().getString(backup), c.kept) << c.what;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"" + std::string(c.key) + "\"")) << c.what;
        // The default replaced the damage, so the next read is sound and logs nothing more.
        EXPECT_EQ(c.read(), c.value) << c.what;
        // Counts over both reads. For 9999 the first read logs, keeps "9999" and stores 1; the
        // second finds that 1 and stays silent.
        EXPECT_EQ(errors(log), 1) << c.what;
    }
}

TEST_F(StoredValues, TheLogSaysWhatTheValueShouldHaveBeen) {
    store().setInt("level", 9999);
    // 0.5 lies within the range, so only the stored type is wrong, and the message has to name it.
    store().setString("share", "0.5");
    engine::LogCapture log;
    kLevel.get();
    kShare.get();
    EXPECT_TRUE(log.contains("\"9999\" is not a whole number from 1 to 28"));
    EXPECT_TRUE(log.contains("is not a number from 0 to 0.9 stored as a float (it is stored as a text)"));
}

TEST_F(StoredValues, ADefaultKnownAtTheReadIsUsedAndStoredOnlyForDamage) {
    // The argument takes the place of the declared default 0 for this one read.
    EXPECT_EQ(kSecond.get(777), 777);
    EXPECT_FALSE(store().hasKey("second")) << "an absent value stays absent";
    store().setString("second", "garbage");
    EXPECT_EQ(kSecond.get(888), 888);
    // The repair writes the default given to the read, not the declared 0.
    EXPECT_EQ(store().getString("second"), "888");
    // A reading leaves storing to the caller.
    store().setString("second", "-1");
    StoredValue<std::int64_t>::Reading reading = kSecond.read(5);
    EXPECT_EQ(reading.found, StoredValue<std::int64_t>::Found::Damaged);
    EXPECT_EQ(reading.value, 5);
    EXPECT_EQ(store().getString("second"), "-1");
}

TEST_F(StoredValues, SettingOnlyWhenChangedTreatsAnAbsentKeyAsItsDefault) {
    // Brings the count of pending writes to zero, so that a write by the next call would show.
    store().commit();
    EXPECT_FALSE(kLevel.setIfChanged(1));
    EXPECT_EQ(store().pendingCount(), 0u);
    EXPECT_TRUE(kLevel.setIfChanged(3));
    EXPECT_EQ(store().getInt("level"), 3);
    EXPECT_FALSE(kLevel.setIfChanged(3));
    // The plain setter always writes, also the default.
    kFlag.set(true);
    EXPECT_EQ(store().getInt("flag"), 1);
    // set() does not check the range: this value is below the minimum 0 and is still written. It
    // is spelled as a subtraction because 9223372036854775808 does not fit a signed 64-bit
    // literal.
    kSecond.set(-9223372036854775807LL - 1);
    EXPECT_EQ(store().getString("second"), "-9223372036854775808");
}

} // namespace
