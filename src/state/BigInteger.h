#pragma once
// Gold amounts: signed integers of any size. Division truncates toward zero (as cpp_int does) and
// floats become big integers by truncation.

#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace roadlet {

using BigInteger = boost::multiprecision::cpp_int;

// Reads a decimal integer: optional blanks around it, an optional sign, at least one digit and
// nothing else. Returns nothing for any other text.
std::optional<BigInteger> parseBigInteger(std::string_view text);

// Plain decimal text, "-" first when negative.
std::string toDecimalText(const BigInteger& value);
// The decimal digits of |value| (no sign) in `buffer` when they fit 64 bits (the view points into
// it), else in `spill`; no heap use for everyday amounts of gold.
std::string_view decimalDigits(const BigInteger& value, char (&buffer)[24], std::string& spill);

// The value with its fraction cut off (toward zero). Not-a-number and infinities give 0.
BigInteger truncToBigInteger(double value);

// Decimal text with a comma between groups of three digits: 1234567 -> "1,234,567".
std::string groupThousands(const BigInteger& value);

} // namespace roadlet
