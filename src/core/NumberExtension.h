#pragma once
// Whole numbers as text for labels and save keys: rounded to a number of significant digits
// (optionally zero-padded to the type's full width) and seconds as "h:mm:ss". Gold amounts have their
// own formatter with unit suffixes; these never add suffixes.
//
// Format works on the decimal digits of the value, not on the value's own type: a value that no
// longer fits its type once rounded (2147483647 to three digits is 2150000000) still comes out with
// the right digits instead of wrapping around.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace roadlet {

// The six integer types the helpers take (short, ushort, int, uint, long, ulong in the design).
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
    (sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);

class NumberExtension {
public:
    // Decimal digits of the widest value of each type.
    static constexpr std::uint16_t ulongLength = 20;
    static constexpr std::uint16_t longLength = 19;
    static constexpr std::uint16_t uintLength = 10;
    static constexpr std::uint16_t intLength = 10;
    static constexpr std::uint16_t shortLength = 5;
    static constexpr std::uint16_t ushortLength = 5;

    template <FormattableInteger T>
    static constexpr std::uint16_t capacity() {
        if constexpr (sizeof(T) == 2) {
            return std::is_signed_v<T> ? shortLength : ushortLength;
        } else if constexpr (sizeof(T) == 4) {
            return std::is_signed_v<T> ? intLength : uintLength;
        } else {
            return std::is_signed_v<T> ? longLength : ulongLength;
        }
    }

    // `value` rounded to n significant digits (halves away from zero; n is kept within
    // [1, capacity]), written out in full: Format(123456, 3, false) is "123000". With `fix`, or
    // with n at the full capacity, zero-padded to the capacity: Format(7, 2, true) is "0000000007".
    template <FormattableInteger T>
    static std::string Format(T value, std::uint16_t n, bool fix) {
        return formatDigits(isNegative(value), magnitude(value), n, capacity<T>(), fix);
    }

    // Expands a general-format text ("1.23E+05" becomes "123000"); with `fix` the whole number is
    // then written with at least fixLen digits, zero-padded after any minus sign. A text that is
    // not a whole number by then is logged and returned as it is.
    static std::string FixLength(std::string_view value, std::uint16_t fixLen, bool fix);

    // Seconds as "hh:mm:ss" (or "mm:ss" without hours, the hours then simply dropped). The value is
    // first brought into [0, 2147483647].
    template <FormattableInteger T>
    static std::string FormatToTime(T value, bool showHour) {
        constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        if (isNegative(value)) {
            return FormatNumberToTime(0, showHour);
        }
        auto wide = static_cast<std::uint64_t>(value);
        return FormatNumberToTime(static_cast<std::int32_t>(std::min(wide, top)), showHour);
    }

    // A negative count is shown as 0.
    static std::string FormatNumberToTime(std::int32_t value, bool showHour);

private:
    template <FormattableInteger T>
    static constexpr bool isNegative(T value) {
        if constexpr (std::is_signed_v<T>) {
            return value < 0;
        } else {
            return false;
        }
    }

    // |value| without overflow, so the most negative long is fine too.
    template <FormattableInteger T>
    static constexpr std::uint64_t magnitude(T value) {
        if constexpr (std::is_signed_v<T>) {
            auto wide = static_cast<std::int64_t>(value);
            return wide < 0 ? ~static_cast<std::uint64_t>(wide) + 1u : static_cast<std::uint64_t>(wide);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    static std::string formatDigits(bool negative, std::uint64_t magnitude, std::uint16_t n,
                                    std::uint16_t capacity, bool fix);
};

} // namespace roadlet
