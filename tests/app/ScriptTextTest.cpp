// The text of playtest scripts: words, the files they write, and what `expect` makes of a dump.
// Pure rules: no game runs here.

#include "Expectation.h"
#include "ScriptLine.h"

#include <gtest/gtest.h>

namespace roadlet::app {
namespace {

// Splits a line that the test holds to be valid. A refusal is recorded as a failure with the
// splitter's reason, and the empty list returned in its place lets the caller's comparison still
// run.
std::vector<std::string> words(std::string_view line) {
    std::string error;
    std::optional<std::vector<std::string>> split = splitScriptLine(line, error);
    EXPECT_TRUE(split) << line << ": " << error;
    return split.value_or(std::vector<std::string>{});
}

TEST(ScriptLine, SplitsIntoWordsWithQuotesAndComments) {
    // The space inside the quotes does not part the word, and the quotes themselves are dropped.
    // The # stands at the start of a word here, so it and the rest go.
    EXPECT_EQ(words("clock \"2027-01-05 08:30:00\"  # later"),
              (std::vector<std::string>{"clock", "2027-01-05 08:30:00"}));
    // A line with nothing on it is a valid empty list, not a refusal.
    EXPECT_EQ(words("   "), std::vector<std::string>{});
    EXPECT_EQ(words("# all comment"), std::vector<std::string>{});
    // Inside a word # is an ordinary character.
    EXPECT_EQ(words("log a#b"), (std::vector<std::string>{"log", "a#b"}));
    // An empty pair of quotes still makes a word; without it the comparison would lose its
    // right-hand side.
    EXPECT_EQ(words("expect board.record == \"\""),
              (std::vector<std::string>{"expect", "board.record", "==", ""}));

    std::string error;
    // A quote left open refuses the whole line rather than closing itself at the end.
    EXPECT_FALSE(splitScriptLine("clock \"2027-01-05 08:30:00", error));
    EXPECT_NE(error.find("quote"), std::string::npos);
}

TEST(ScriptLine, FilesStayInsideTheOutputFolder) {
    const std::filesystem::path folder = "/data/playtest";
    struct Case {
        const char* name;
        const char* file; // null: refused
    };
    // shots/../../start.png goes one folder down and two up, so it leaves the output folder;
    // a..b.json merely has dots in its name. An empty name and one that ends in a slash name no
    // file.
    const Case cases[] = {
        {"start.png", "/data/playtest/start.png"},
        {"shots/start.png", "/data/playtest/shots/start.png"},
        {"a..b.json", "/data/playtest/a..b.json"},
        {"../start.png", nullptr},
        {"shots/../../start.png", nullptr},
        {"..", nullptr},
        {"/tmp/start.png", nullptr},
        {"", nullptr},
        {"shots/", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<std::filesystem::path> file = outputFile(folder, c.name, error);
        if (c.file == nullptr) {
            EXPECT_FALSE(file) << c.name << " gave " << file.value_or("");
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            ASSERT_TRUE(file) << c.name << ": " << error;
            EXPECT_EQ(*file, std::filesystem::path(c.file));
        }
    }
}

TEST(Expectation, MetFailedOrABadLine) {
    // `cars` is an integer and `gold` a floating-point number, so the number rows cover both
    // kinds. `cells` has two entries, which makes index 5 a path to nothing.
    const nlohmann::json dump = nlohmann::json::parse(R"({
        "board": {"cars": 3, "record": "0,0,1|0,1,1", "cells": [{"level": 2}, {"level": 0}], "dragging": false},
        "player": {"gold": 19812.0, "goldExact": "19812"}
    })");
    using Outcome = ExpectationResult::Outcome;
    struct Case {
        std::vector<std::string> words;
        Outcome outcome;
        // A part of the expected message. The empty text of the Met rows is found in any string,
        // so those rows check the outcome alone.
        const char* message;
    };
    // A path absent from the dump fails a comparison such as board.nothing == 1, while an operand
    // that cannot be compared as a number makes the line itself bad: `many` on the right, or
    // `board.record` on the left of >.
    const Case cases[] = {
        {{"board.cars", "==", "3"}, Outcome::Met, ""},
        {{"board.cars", "==", "3.0"}, Outcome::Met, ""},
        {{"board.cars", "!=", "4"}, Outcome::Met, ""},
        {{"board.cells.0.level", ">=", "2"}, Outcome::Met, ""},
        {{"player.gold", "<", "20000"}, Outcome::Met, ""},
        {{"board.record", "contains", "0,1,1"}, Outcome::Met, ""},
        {{"board.record", "==", "0,0,1|0,1,1"}, Outcome::Met, ""},
        {{"board.dragging", "==", "false"}, Outcome::Met, ""},
        {{"board.cars", "exists"}, Outcome::Met, ""},
        {{"board.nothing", "missing"}, Outcome::Met, ""},
        {{"board.cells.5", "missing"}, Outcome::Met, ""},
        {{"board.cars", "==", "4"}, Outcome::Failed, "expected board.cars == 4, found 3"},
        {{"board.cars", ">", "3"}, Outcome::Failed, "found 3"},
        {{"board.nothing", "==", "1"}, Outcome::Failed, "the dump has no board.nothing"},
        {{"board.cars", "missing"}, Outcome::Failed, "expected board.cars to be absent"},
        {{"board.nothing", "exists"}, Outcome::Failed, "expected board.nothing to be there"},
        {{"board.cars", "=>", "3"}, Outcome::BadLine, "unknown comparison \"=>\""},
        {{"board.cars", "<", "many"}, Outcome::BadLine, "wants a number"},
        {{"board.record", ">", "2"}, Outcome::BadLine, "not a number"},
        {{"board.cars", "present"}, Outcome::BadLine, "neither exists nor missing"},
        {{"board.cars", "=="}, Outcome::BadLine, "wrong number of arguments"},
    };
    for (const Case& c : cases) {
        ExpectationResult result = checkExpectation(dump, c.words);
        std::string line;
        for (const std::string& w : c.words) {
            line += w + " ";
        }
        EXPECT_EQ(result.outcome, c.outcome) << line << "-> " << result.message;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << line << "-> " << result.message;
    }
}

} // namespace
} // namespace roadlet::app
