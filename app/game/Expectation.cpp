/*
 * Checks one scripted expectation against a JSON dump of the game's state. The words are first
 * checked for form, then the path is followed into the dump and the value found there is compared
 * as a number or as text. A malformed line gives `BadLine` and an expectation that isn't met gives
 * `Failed`, so a script mistake is kept apart from a real mismatch. A default result means the
 * expectation holds.
 */
#include "Expectation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace roadlet::app {
namespace {

using Outcome = ExpectationResult::Outcome;

// Strings come without their JSON quotes, so they compare equal to the bare word in a script;
// other values appear as JSON text, such as true or [1,2].
std::string shown(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// `out` counts only when this returns true: "12x" is refused although 12 has been stored by then.
bool parseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// A word listed here also needs its own branch in `checkExpectation`; without one, a new operator
// would end up in the final return and act as ">=".
constexpr std::array<std::string_view, 7> kOperators{"==", "!=", "<", "<=", ">", ">=", "contains"};

bool knownOperator(const std::string& op) {
    for (std::string_view known : kOperators) {
        if (op == known) {
            return true;
        }
    }
    return false;
}

} // namespace

// Follows a dotted path such as "demo.tips" or "rows.2", where a number picks an array element
// from zero. The result points into `root`, so it lasts only as long as that value is left
// unchanged. Null means that some step wasn't found; a JSON null that is present gives a real
// pointer. A key that contains a dot can't be reached.
const nlohmann::json* lookupDumpPath(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* node = &root;
    std::size_t start = 0;
    // The `<=` gives a trailing dot one last empty part, so "demo." looks for an empty key instead
    // of quietly meaning "demo".
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) {
                return nullptr;
            }
            node = &*it;
        } else if (node->is_array()) {
            std::size_t index = 0;
            // The index is unsigned, so "-1" fails to parse, as does an empty part.
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            if (ec != std::errc{} || end != part.data() + part.size() || index >= node->size()) {
                return nullptr;
            }
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return node;
}

ExpectationResult checkExpectation(const nlohmann::json& dump, const std::vector<std::string>& words) {
    // A two-word line that ends in an operator, such as "demo.tips ==", is missing its value, so
    // it falls through to the usage message below.
    if (words.size() == 2 && !knownOperator(words[1])) {
        const std::string& form = words[1];
        if (form != "exists" && form != "missing") {
            return {Outcome::BadLine, "expect: \"" + form + "\" is neither exists nor missing"};
        }
        bool there = lookupDumpPath(dump, words[0]) != nullptr;
        if (there == (form == "exists")) {
            return {};
        }
        return {Outcome::Failed, "expected " + words[0] + " to be " + (there ? "absent" : "there")};
    }
    if (words.size() != 3) {
        return {Outcome::BadLine, "expect: wrong number of arguments (usage: expect PATH OP VALUE, or "
                                  "expect PATH exists / missing)"};
    }
    const std::string& path = words[0];
    const std::string& op = words[1];
    const std::string& expected = words[2];
    if (!knownOperator(op)) {
        return {Outcome::BadLine, "expect: unknown comparison \"" + op + "\" (use == != < <= > >= contains)"};
    }
    const nlohmann::json* actual = lookupDumpPath(dump, path);
    std::string line = path + " " + op + " " + expected;
    // A missing path fails for every operator, "!=" and "contains" included.
    if (actual == nullptr) {
        return {Outcome::Failed, "expected " + line + ", but the dump has no " + path};
    }
    auto outcome = [&](bool met) {
        return met ? ExpectationResult{}
                   : ExpectationResult{Outcome::Failed, "expected " + line + ", found " + shown(*actual)};
    };
    // Searches the displayed text, so it also finds digits inside a number or a piece of a whole
    // array or object.
    if (op == "contains") {
        return outcome(shown(*actual).find(expected) != std::string::npos);
    }
    double e = 0;
    bool expectedNumber = parseNumber(expected, e);
    if (op == "==" || op == "!=") {
        // Compares as numbers only if both sides are numbers, so a dumped 1.0 equals "1". A dumped
        // string is compared letter by letter, so the string "5" differs from 5.0.
        bool equal =
            actual->is_number() && expectedNumber ? actual->get<double>() == e : shown(*actual) == expected;
        return outcome(op == "==" ? equal : !equal);
    }
    // The order operators compare numbers only: anything else is a mistake in the script.
    if (!expectedNumber) {
        return {Outcome::BadLine, "expect: " + op + " wants a number, not \"" + expected + "\""};
    }
    if (!actual->is_number()) {
        return {Outcome::BadLine,
                "expect: " + path + " is " + shown(*actual) + ", not a number to compare with " + op};
    }
    double a = actual->get<double>();
    if (op == "<") {
        return outcome(a < e);
    }
    if (op == "<=") {
        return outcome(a <= e);
    }
    if (op == ">") {
        return outcome(a > e);
    }
    return outcome(a >= e);
}

} // namespace roadlet::app
