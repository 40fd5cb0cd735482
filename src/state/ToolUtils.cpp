/*
 * Saves lists as joined text in the shared key-value store, reads them back with checks, and
 * shortens big gold amounts for display. Overloads without a separator forward with a line feed,
 * and the int getters all end in readIntList, which checks the stored type, splits, parses and
 * checks the range. It returns nothing for a damaged list, and its callers turn that into their
 * own default. Damage is backed up and logged before the key is deleted, so the next read finds no
 * key and takes the default quietly.
 */
#include "state/ToolUtils.h"

#include "core/TextForm.h"
#include "core/TextTrim.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

#include <charconv>
#include <limits>

namespace roadlet {
namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

// Separators go between entries only, so Split gives back the same number of pieces. A string
// entry that itself contains the separator would come back as several entries.
template <class T>
std::string join(const std::vector<T>& values, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text.append(separator);
        }
        if constexpr (std::is_same_v<T, std::string>) {
            text += values[i];
        } else {
            text += std::to_string(values[i]);
        }
    }
    return text;
}

// The full 32-bit range, which no parsed number can fall outside; rangeText recognises it by these
// two ends.
constexpr ToolUtils::IntRange kAnyInt{std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max()};

// Words the expected content so that it completes the "is not ..." part of the log line in
// KeepDamagedText.
std::string rangeText(ToolUtils::IntRange range) {
    if (range.min == kAnyInt.min && range.max == kAnyInt.max) {
        return "a list of whole numbers";
    }
    if (range.max == kAnyInt.max) {
        return "a list of whole numbers of at least " + std::to_string(range.min);
    }
    return "a list of whole numbers from " + std::to_string(range.min) + " to " + std::to_string(range.max);
}

// A list is one text; a key holding anything else is damaged (kept, then removed).
bool storedAsText(std::string_view key) {
    if (store().typeOf(key) == engine::ValueType::Text) {
        return true;
    }
    // Must come before the delete, because it reads the value from the key.
    ToolUtils::KeepDamagedValue(key, "a list stored as text");
    store().deleteKey(key);
    return false;
}

// Reads the int list under a key that exists; nothing when it is damaged (after keeping it).
std::optional<std::vector<std::int32_t>> readIntList(std::string_view key, std::string_view separator,
                                                     ToolUtils::IntRange range) {
    if (!storedAsText(key)) {
        return std::nullopt;
    }
    std::string text = store().getString(key);
    std::vector<std::int32_t> values;
    // Split would give one empty piece here, which ParseInt refuses, so without this exit a list
    // emptied by ClearArray would count as damaged.
    if (text.empty()) {
        return values;
    }
    for (std::string_view piece : ToolUtils::Split(text, separator)) {
        std::optional<std::int32_t> value = ToolUtils::ParseInt(piece);
        // One bad piece rejects the whole list: "1", "x", "3" gives nothing rather than 1 and 3,
        // so entries never shift to another position.
        if (!value || *value < range.min || *value > range.max) {
            ToolUtils::KeepDamagedText(key, text, rangeText(range));
            store().deleteKey(key);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

std::vector<std::int32_t> readIntListOr(std::string_view key, std::string_view separator,
                                        std::int32_t defaultValue, int defaultSize,
                                        ToolUtils::IntRange range) {
    if (store().hasKey(key)) {
        if (std::optional<std::vector<std::int32_t>> values = readIntList(key, separator, range)) {
            return *values;
        }
    }
    // Reached for a missing key and for a damaged one. A negative size is raised to 0 first, since
    // the cast to an unsigned type would make it enormous.
    return std::vector<std::int32_t>(static_cast<std::size_t>(std::max(0, defaultSize)), defaultValue);
}

} // namespace

// The pieces are views into the caller's text, which must outlive them. Empty pieces are kept:
// "a||b" split at "|" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> ToolUtils::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // After a separator at the very end, start equals the text's size; substr allows that and
        // yields the last, empty piece.
        start = at + separator.size();
    }
}

std::optional<std::int32_t> ToolUtils::ParseInt(std::string_view text) {
    text = trimBlanks(text);
    // from_chars takes a minus but no plus, so the plus is removed by hand. "+-5" has to be
    // refused here, or the rest would parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12x"; a number too large for 32 bits is
    // reported through ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ToolUtils::KeepDamagedText(std::string_view key, std::string_view text, std::string_view what) {
    std::string backup = std::string(key) + ".damaged";
    // Looks for the first unused name, so an earlier backup is never overwritten.
    for (int n = 2; store().hasKey(backup); ++n) {
        backup = std::string(key) + ".damaged." + std::to_string(n);
    }
    store().setString(backup, text);
    engine::logError("saved value \"" + std::string(key) + "\" is damaged: \"" + std::string(text) +
                     "\" is not " + std::string(what) + "; using the default, the text is kept under \"" +
                     backup + "\"");
    return backup;
}

std::string ToolUtils::KeepDamagedValue(std::string_view key, std::string_view what) {
    std::string text;
    // A key for which the store reports no type is handled as text.
    switch (store().typeOf(key).value_or(engine::ValueType::Text)) {
    case engine::ValueType::Int:
        text = std::to_string(store().getInt(key));
        break;
    case engine::ValueType::Float:
        text = textForm(store().getFloat(key));
        break;
    case engine::ValueType::Text:
        text = store().getString(key);
        break;
    }
    return KeepDamagedText(key, text, what);
}

bool ToolUtils::SetIntArray(std::string_view key, std::string_view separator,
                            const std::vector<std::int32_t>& intArray) {
    // An empty list is not written: the old value stays and the caller gets false. ClearArray is
    // the way to store an empty text.
    if (intArray.empty()) {
        return false;
    }
    return store().setString(key, join(intArray, separator));
}

bool ToolUtils::SetIntArray(std::string_view key, const std::vector<std::int32_t>& intArray) {
    return SetIntArray(key, kLineFeed, intArray);
}

// A missing key, a damaged list and a stored empty one all give an empty list, so the caller
// cannot tell them apart.
std::vector<std::int32_t> ToolUtils::GetIntArray(std::string_view key, std::string_view separator) {
    if (!store().hasKey(key)) {
        return {};
    }
    return readIntList(key, separator, kAnyInt).value_or(std::vector<std::int32_t>{});
}

std::vector<std::int32_t> ToolUtils::GetIntArray(std::string_view key) {
    return GetIntArray(key, kLineFeed);
}

std::vector<std::int32_t> ToolUtils::GetIntArray(std::string_view key, std::string_view separator,
                                                 std::int32_t defaultValue, int defaultSize) {
    return readIntListOr(key, separator, defaultValue, defaultSize, kAnyInt);
}

std::vector<std::int32_t> ToolUtils::GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 int defaultSize) {
    return GetIntArray(key, kLineFeed, defaultValue, defaultSize);
}

std::vector<std::int32_t> ToolUtils::GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 int defaultSize, IntRange range) {
    return readIntListOr(key, kLineFeed, defaultValue, defaultSize, range);
}

bool ToolUtils::SetStringArray(std::string_view key, std::string_view separator,
                               const std::vector<std::string>& stringArray) {
    if (stringArray.empty()) {
        return false;
    }
    return store().setString(key, join(stringArray, separator));
}

bool ToolUtils::SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> ToolUtils::GetStringArray(std::string_view key, std::string_view separator) {
    if (!store().hasKey(key) || !storedAsText(key)) {
        return {};
    }
    std::string text = store().getString(key);
    std::vector<std::string> values;
    for (std::string_view piece : Split(text, separator)) {
        // Copied into strings because the pieces point into the local text.
        values.emplace_back(piece);
    }
    return values;
}

std::vector<std::string> ToolUtils::GetStringArray(std::string_view key) {
    return GetStringArray(key, kLineFeed);
}

std::vector<std::string> ToolUtils::GetStringArray(std::string_view key, std::string_view separator,
                                                   std::string_view defaultValue, int defaultSize) {
    // The type is checked here as well as in the inner call, which would answer a damaged key with
    // an empty list instead of the caller's default.
    if (store().hasKey(key) && storedAsText(key)) {
        return GetStringArray(key, separator);
    }
    return std::vector<std::string>(static_cast<std::size_t>(std::max(0, defaultSize)),
                                    std::string(defaultValue));
}

std::vector<std::string> ToolUtils::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize) {
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

// The key goes on existing, so later reads no longer give the caller's default list.
bool ToolUtils::ClearArray(std::string_view key) {
    return store().setString(key, "");
}

std::string ToolUtils::bigIntegerSuffix(std::size_t digits) {
    static constexpr const char* kNamed[] = {"", "k", "m", "g", "b", "t"};
    // Digits 1 to 3 give group 0, 4 to 6 give 1 ("k"), and so on. Zero is handled apart because
    // the unsigned subtraction would wrap.
    std::size_t index = digits == 0 ? 0 : (digits - 1) / 3;
    if (index < 6) {
        return kNamed[index];
    }
    // The two letters are n in base 26: 19 digits give index 6, n = 0 and "aa"; 97 digits give
    // index 32, n = 26 and "ba".
    std::size_t n = index - 6; // aa = 0, ab = 1, ..., zz = 675
    // From 2047 digits on there is no suffix left; formatBigIntger switches to the power of ten at
    // the same limit.
    if (n >= std::size_t{26 * 26}) {
        return {};
    }
    return {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
}

std::string ToolUtils::formatBigIntger(const BigInteger& value) {
    // Short texts all the way (no heap for everyday amounts): the counters redraw this often.
    char buffer[24];
    std::string spill;
    std::string_view digits = decimalDigits(value, buffer, spill);
    std::string text;
    if (value < 0) {
        text += '-';
    }
    // Needs at least one digit, for zero too, or the subtraction would wrap. The sign is written
    // separately and must not be counted here.
    std::size_t index = (digits.size() - 1) / 3;
    if (index >= std::size_t{6 + 26 * 26}) {
        // Past "zz": mantissa with two cut decimals and the power of ten.
        text += digits.substr(0, 1);
        text += '.';
        text += digits.substr(1, 2);
        text += 'e';
        text += std::to_string(digits.size() - 1);
        return text;
    }
    // The first group of the thousands-grouped text, then the first two digits of the next.
    std::size_t lead = digits.size() - index * 3;
    // 12345 has 5 digits, so index is 1 and lead is 2: "12", then ".34", then "k". The lead is 1
    // to 3 digits long, and when index is above 0 at least three more follow, so the two fraction
    // digits exist.
    text += digits.substr(0, lead);
    if (index > 0) {
        text += '.';
        text += digits.substr(lead, 2);
    }
    text += bigIntegerSuffix(digits.size());
    return text;
}

} // namespace roadlet
