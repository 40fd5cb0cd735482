#pragma once
// What `expect PATH OP VALUE` checks in a state dump. Pure rules over the dumped JSON.
//
//   PATH   dotted names and array indexes: "board.cells.0.level"
//   OP     == != < <= > >= contains, or the one-word forms `exists` and `missing`
//   VALUE  numbers compare as numbers when the dumped value is a number; the order operators want
//          numbers on both sides; everything else compares as text (strings without their quotes)

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace roadlet::app {

struct ExpectationResult {
    enum class Outcome { Met, Failed, BadLine } outcome = Outcome::Met;
    // Why it failed, or what is wrong with the line.
    std::string message;
};

// The value at a dotted path, or null when the dump has none.
const nlohmann::json* lookupDumpPath(const nlohmann::json& root, const std::string& path);

// Checks one expectation (the words after `expect`) against a dump.
ExpectationResult checkExpectation(const nlohmann::json& dump, const std::vector<std::string>& words);

} // namespace roadlet::app
