#include "core/NumberExtension.h"

#include "core/TextTrim.h"
#include "core/Trace.h"

#include <charconv>
#include <cmath>

namespace roadlet {
namespace {

std::string decimalDigits(std::uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The general format with n significant digits ("{0:G<n>}") of a whole number: as it is when it has
// at most n digits, otherwise rounded (halves away from zero) and in scientific notation with the
// trailing zeros of the mantissa dropped and an exponent of at least two digits: "1.23E+05".
std::string generalFormat(bool negative, std::uint64_t magnitude, std::uint16_t n) {
    std::string digits = decimalDigits(magnitude);
    std::string sign = negative ? "-" : "";
    if (digits.size() <= n) {
        return sign + digits;
    }
    std::size_t exponent = digits.size() - 1;
    bool roundUp = digits[n] >= '5';
    digits.resize(n);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            // 999 to two digits is 1E+03: a new leading 1, one place more in the exponent.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    std::string exponentDigits = decimalDigits(exponent);
    if (exponentDigits.size() < 2) {
        exponentDigits.insert(0, 2 - exponentDigits.size(), '0');
    }
    return text + "E+" + exponentDigits;
}

std::string twoDigits(std::int64_t part) {
    std::string text = std::to_string(part);
    return text.size() == 1 ? "0" + text : text;
}

} // namespace

std::string NumberExtension::formatDigits(bool negative, std::uint64_t magnitude, std::uint16_t n,
                                          std::uint16_t capacity, bool fix) {
    n = std::clamp<std::uint16_t>(n, 1, capacity);
    std::string text;
    if (n == capacity) {
        text = (negative ? "-" : "") + decimalDigits(magnitude);
        fix = true;
    } else {
        text = generalFormat(negative, magnitude, n);
    }
    return FixLength(text, capacity, fix);
}

std::string NumberExtension::FixLength(std::string_view value, std::uint16_t fixLen, bool fix) {
    std::string text(value);
    std::size_t mark = text.find("E+");
    if (mark != std::string::npos) {
        std::string mantissa = text.substr(0, mark);
        std::string_view exponentText = std::string_view(text).substr(mark + 2);
        std::size_t exponent = 0;
        auto [end, error] =
            std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        // An exponent we cannot read leaves the text alone; with `fix` it is then reported below.
        if (error == std::errc() && end == exponentText.data() + exponentText.size()) {
            std::size_t decimals = 0;
            std::size_t point = mantissa.find('.');
            if (point != std::string::npos) {
                decimals = mantissa.size() - point - 1;
                mantissa.erase(point, 1);
            }
            // Fewer zeros than decimals would mean a fraction, which no whole-number text holds.
            if (exponent > decimals) {
                mantissa.append(exponent - decimals, '0');
            }
            text = mantissa;
        }
    }
    if (!fix) {
        return text;
    }

    // Read the text as a whole number the way the integer parsers do (blanks around, a sign), but
    // keep it as digits so that no width can overflow.
    std::string_view number = trimBlanks(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    bool valid = !number.empty();
    for (char c : number) {
        valid = valid && c >= '0' && c <= '9';
    }
    if (!valid) {
        Trace::LogError("FixLength: not a whole number: " + std::string(value));
        return text;
    }
    while (number.size() > 1 && number.front() == '0') {
        number.remove_prefix(1);
    }
    if (number == "0") {
        negative = false;
    }
    std::string result = negative ? "-" : "";
    if (number.size() < fixLen) {
        result.append(fixLen - number.size(), '0');
    }
    result += number;
    return result;
}

std::string NumberExtension::FormatNumberToTime(std::int32_t value, bool showHour) {
    std::int64_t seconds = std::max<std::int32_t>(value, 0);
    // The single-precision steps the clock texts have always used...
    auto h = static_cast<std::int64_t>(std::floor(static_cast<float>(seconds) * (1.0f / 3600.0f)));
    // ...lose whole seconds above 2^24 (about 4660 hours), where h can come out one off and the
    // minutes turn into -1 or 60. Put such a step back so the text stays a valid clock reading.
    while (seconds - 3600 * h < 0) {
        --h;
    }
    while (seconds - 3600 * h >= 3600) {
        ++h;
    }
    std::int64_t rest = seconds - 3600 * h;
    auto m = static_cast<std::int64_t>(std::floor(static_cast<float>(rest) * (1.0f / 60.0f)));
    while (rest - 60 * m < 0) {
        --m;
    }
    while (rest - 60 * m >= 60) {
        ++m;
    }
    std::int64_t s = rest - 60 * m;
    if (showHour) {
        return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
    }
    return twoDigits(m) + ":" + twoDigits(s);
}

} // namespace roadlet
