#include "core/TextForm.h"

#include <charconv>

namespace roadlet::text_form_detail {
namespace {

// std::to_chars never looks at the locale, so a German phone still logs 1.5 and not 1,5.
template <class T>
void appendChars(std::string& out, T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

void appendInteger(std::string& out, std::int64_t value) {
    appendChars(out, value);
}
void appendUnsigned(std::string& out, std::uint64_t value) {
    appendChars(out, value);
}
void appendFloat(std::string& out, float value) {
    appendChars(out, value);
}
void appendDouble(std::string& out, double value) {
    appendChars(out, value);
}

} // namespace roadlet::text_form_detail
