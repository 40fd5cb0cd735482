/*
 * Turns big integers into decimal text and back, and doubles into big integers. Writing goes
 * through decimalDigits, which handles the magnitude alone, so the sign is added by the caller.
 */
#include "state/BigInteger.h"

#include "core/TextTrim.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace roadlet {

std::optional<BigInteger> parseBigInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign ends here; a second sign, as in "+-5", fails the digit test below.
    if (text.empty()) {
        return std::nullopt;
    }
    BigInteger value = 0;
    // Nine digits at a time keeps long texts cheap.
    std::size_t i = 0;
    while (i < text.size()) {
        // Nine digits are the most whose scale, 1000000000, still fits 32 bits. "12345678901" is
        // read as 123456789, then as 123456789 * 100 + 1.
        std::size_t chunk = std::min<std::size_t>(9, text.size() - i);
        std::uint32_t part = 0;
        std::uint32_t scale = 1;
        for (std::size_t k = 0; k < chunk; ++k) {
            char c = text[i + k];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            part = part * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        value = value * scale + part;
        i += chunk;
    }
    return negative ? BigInteger(-value) : value;
}

std::string_view decimalDigits(const BigInteger& value, char (&buffer)[24], std::string& spill) {
    BigInteger magnitude = value < 0 ? BigInteger(-value) : value;
    if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
        // The largest 64-bit value has 20 digits, so the buffer of 24 cannot run out.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude.convert_to<std::uint64_t>());
        return {buffer, static_cast<std::size_t>(end - buffer)};
    }
    spill = magnitude.str();
    // The view points into the caller's string and holds only while that string is left unchanged.
    return spill;
}

std::string toDecimalText(const BigInteger& value) {
    char buffer[24];
    std::string spill;
    std::string_view digits = decimalDigits(value, buffer, spill);
    std::string text;
    if (value < 0) {
        text += '-';
    }
    text += digits;
    return text;
}

BigInteger truncToBigInteger(double value) {
    // cpp_int has no form for infinities or not-a-number, so they are caught before the
    // conversion.
    if (!std::isfinite(value)) {
        return 0;
    }
    return BigInteger(std::trunc(value));
}

std::string groupThousands(const BigInteger& value) {
    std::string digits = (value < 0 ? BigInteger(-value) : value).str();
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) {
        out.push_back('-');
    }
    // The first group takes the odd digits: 1234567 has 7, so it starts with "1". Six digits start
    // with a full three, which avoids a leading comma.
    std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

} // namespace roadlet
