#pragma once
// A local date-time (whole seconds since 0001-01-01, the unit of G::curTimeSecond()) as the text the
// store keeps, "yyyy-MM-dd HH:mm:ss", and back.

#include <cstdint>
#include <optional>
#include <string>

namespace roadlet {

class DateTimeText {
public:
    DateTimeText() = delete;

    static std::string format(std::int64_t timeSecond);
    // Nothing when the text is not exactly such a date-time (a day that does not exist included).
    static std::optional<std::int64_t> parse(const std::string& text);
};

} // namespace roadlet
