/*
 * Fills the numbered placeholders in one pass from left to right, so braces inside an inserted
 * argument are not expanded again.
 */
#include "garage/TaskDescText.h"

namespace roadlet {

std::string TaskDescText::format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t close = text.find('}', i + 1);
            // One or two characters may stand between the braces: "{12}" gives close - i == 3 and
            // passes, while "{}" and "{123}" stay as written.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                std::string_view digits = text.substr(i + 1, close - i - 1);
                bool number = true;
                std::size_t n = 0;
                for (char c : digits) {
                    number = number && c >= '0' && c <= '9';
                    // A non-digit can wrap n, but number is then false and n goes unused.
                    n = n * 10 + static_cast<std::size_t>(c - '0');
                }
                if (number && n < args.size()) {
                    out += args[n];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace roadlet
