#pragma once
// Lists in the key-value store and the gold text.
//
// A list is stored as one text: its entries joined by a separator (a line feed unless said), with
// nothing after the last. Reading splits the text at every separator, so the list has as many
// entries as the text has pieces, whatever length the caller expects; a key that is not there
// gives the caller's default list. The stored empty text reads as an empty int list and as a
// text list of one empty text.
//
// A list that is not stored as a text, or an int list with a piece that is not a 32-bit decimal
// integer (or, where the caller gives a range, a number outside it) is damaged: the read logs the
// key and the text, keeps the text under a backup key ("<key>.damaged", then ".damaged.2", ...),
// removes the key and returns the default list, so the game goes on and nothing is lost.

#include "state/BigInteger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

class ToolUtils {
public:
    static constexpr std::string_view kLineFeed = "\n";

    static bool SetIntArray(std::string_view key, std::string_view separator,
                            const std::vector<std::int32_t>& intArray);
    static bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& intArray);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::string_view separator);
    static std::vector<std::int32_t> GetIntArray(std::string_view key);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::string_view separator,
                                                 std::int32_t defaultValue, int defaultSize);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 int defaultSize);
    // Every entry from `min` to `max`.
    struct IntRange {
        std::int32_t min;
        std::int32_t max;
    };
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 int defaultSize, IntRange range);

    static bool SetStringArray(std::string_view key, std::string_view separator,
                               const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view separator);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view separator,
                                                   std::string_view defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);

    // Stores the empty text under the key.
    static bool ClearArray(std::string_view key);

    // Gold as players read it: 999, 1.23k, 12.34k, 1.23m, ... The fraction is cut, never rounded.
    // Suffixes by groups of three digits: "", k, m, g, b, t, then two letters aa, ab, ... az, ba,
    // ... zz, which reaches values below 10^2046; larger values are written as "1.23e2046".
    // A negative value is written like its magnitude with "-" in front.
    static std::string formatBigIntger(const BigInteger& value);
    // The suffix for a value of `digits` decimal digits.
    static std::string bigIntegerSuffix(std::size_t digits);

    // Splits at every separator (an empty separator gives the whole text as one piece).
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    // A decimal 32-bit integer with optional blanks around it and an optional sign.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // Logs that the text under `key` could not be read and keeps it under a free backup key, which
    // is returned. `what` says what the text should have been.
    static std::string KeepDamagedText(std::string_view key, std::string_view text, std::string_view what);
    // The same for whatever the key holds, written as text (a number in decimal).
    static std::string KeepDamagedValue(std::string_view key, std::string_view what);
};

} // namespace roadlet
