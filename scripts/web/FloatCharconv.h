#pragma once
// The browser build's standard library (libc++ 13) has no floating-point std::from_chars or
// std::to_chars. The web build force-includes this header into every source of ours (see
// cmake/Warnings.cmake), so the code reads and writes numbers as on every other machine, by the
// same rules, carried out with the C library:
//   from_chars: no leading space or '+', no hex prefix in the general format, "inf" and "nan"
//               accepted, a value out of range is left alone;
//   to_chars:   the shortest text that reads back as the same value, fixed or scientific,
//               whichever is shorter (fixed on a tie).

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

template <class Real, class Parse>
from_chars_result roadletFromChars(const char* first, const char* last, Real& value, Parse parse) {
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '\r' ||
        *first == '\f' || *first == '\v' || *first == '+') {
        return {first, errc::invalid_argument};
    }
    const std::string copy(first, last);
    const char* digits = copy.c_str() + (copy[0] == '-' ? 1 : 0);
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        // from_chars reads "0x1" as the 0 before the x.
        value = copy[0] == '-' ? -Real(0) : Real(0);
        return {first + (digits - copy.c_str()) + 1, errc{}};
    }
    char* end = nullptr;
    errno = 0;
    const Real parsed = parse(copy.c_str(), &end);
    if (end == copy.c_str()) {
        return {first, errc::invalid_argument};
    }
    const char* stop = first + (end - copy.c_str());
    if (errno == ERANGE) {
        return {stop, errc::result_out_of_range};
    }
    value = parsed;
    return {stop, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return roadletFromChars(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return roadletFromChars(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

template <class Real>
to_chars_result roadletToChars(char* first, char* last, Real value, int maxDigits) {
    char text[64];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%s",
                      std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                        : (value < 0 ? "-inf" : "inf"));
    } else {
        // The fewest significant digits that read back as the value.
        int digits = 1;
        for (; digits < maxDigits; ++digits) {
            std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
            if (static_cast<Real>(std::strtod(text, nullptr)) == value) {
                break;
            }
        }
        char scientific[64];
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        const bool useFixed =
            std::strlen(fixed) <= std::strlen(scientific) && std::strlen(fixed) < sizeof text;
        std::snprintf(text, sizeof text, "%s", useFixed ? fixed : scientific);
    }
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(last - first)) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, text, length);
    return {first + length, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return roadletToChars(first, last, value, 9);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return roadletToChars(first, last, value, 17);
}

} // namespace std
#endif
