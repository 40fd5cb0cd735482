/*
 * Runs the balance tool's command line inside the test process and checks its exit status and the
 * text it prints. Each test passes an argument list to `run`, which calls the tool with string
 * streams in place of the console, puts the shared design tables back to their start-up state and
 * returns status, output and errors together. Tables come out comma-separated with a header in row
 * 0, and `lines` cuts them into rows for the checks.
 */
#include "BalanceTool.h"

#include "state/DictManger.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    int status = roadlet::balance::run(args, out, err);
    // Undoes what the call loaded, so that an option such as --assets in one run does not reach
    // the next.
    roadlet::DictManger::resetToStartup();
    return {status, out.str(), err.str()};
}

// A closing newline adds no empty row, so the row counts in the tests are those of the printed
// lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(BalanceTool, PricesListEveryLevelAtEveryBuyCount) {
    ToolRun r = run({"prices", "--buys-max", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> rows = lines(r.out);
    // A header, then 28 levels with buy counts 0 to 10. Level L at b purchases is therefore row 1
    // + 11(L - 1) + b: level 3 unbought is row 23.
    ASSERT_EQ(rows.size(), 1u + 28u * 11u);
    EXPECT_EQ(rows[0], "level,buys,price");
    EXPECT_EQ(rows[1], "1,0,94");
    EXPECT_EQ(rows[2], "1,1,100");
    EXPECT_EQ(rows[3], "1,2,107");
    EXPECT_EQ(rows[11], "1,10,184");
    EXPECT_EQ(rows[12], "2,0,1368");
    EXPECT_EQ(rows[23], "3,0,4560");
    EXPECT_EQ(rows.back().rfind("28,10,", 0), 0u);
}

TEST(BalanceTool, PricesWithACostCard) {
    ToolRun r = run({"prices", "--buys-max", "0", "--reduce", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The same row costs 94 without the reduction.
    EXPECT_EQ(lines(r.out)[1], "1,0,84");
}

TEST(BalanceTool, PayoutsExpAndPlayers) {
    ToolRun payouts = run({"payouts", "--mul", "1.1"});
    ASSERT_EQ(payouts.status, 0) << payouts.err;
    EXPECT_EQ(lines(payouts.out)[0], "level,payout");
    EXPECT_EQ(lines(payouts.out)[1], "1,17");
    EXPECT_EQ(lines(run({"payouts", "--mul", "1"}).out)[5], "5,332");

    std::vector<std::string> exp = lines(run({"exp"}).out);
    ASSERT_EQ(exp.size(), 29u);
    EXPECT_EQ(exp[0], "level,exp");
    EXPECT_EQ(exp[1], "1,8");
    EXPECT_EQ(exp[4], "4,64");

    std::vector<std::string> players = lines(run({"players"}).out);
    EXPECT_EQ(players[0], "level,exp,cells");
    EXPECT_EQ(players[1].rfind("1,", 0), 0u);
    // The text from the last comma on is the last column; with the comma kept, 14 could not pass
    // for 4.
    EXPECT_EQ(players[1].substr(players[1].rfind(',')), ",4");
    EXPECT_EQ(players[9].substr(players[9].rfind(',')), ",12");
}

TEST(BalanceTool, OfferFollowsTheBuyButtonRules) {
    std::string buys = "3,1,1,2";
    // The list needs a count for each of the 28 levels: four given here and 24 zeros.
    for (int i = 4; i < 28; ++i) {
        buys += ",0";
    }
    ToolRun rich = run({"offer", "--max-level", "8", "--gold", "1000000", "--buys", buys});
    ASSERT_EQ(rich.status, 0) << rich.err;
    // Level 3 has been bought once, so its price stands above the 4560 of an unbought one.
    EXPECT_EQ(lines(rich.out), (std::vector<std::string>{"level,price", "3,4860"}));
    ToolRun poor = run({"offer", "--max-level", "8", "--gold", "10", "--buys", buys});
    EXPECT_EQ(lines(poor.out)[1].rfind("4,", 0), 0u);
}

TEST(BalanceTool, GoldTexts) {
    ToolRun r = run({"gold", "999", "1234", "1234567890", "0", "-1234"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"value,text", "999,999", "1234,1.23k",
                                                      "1234567890,1.23g", "0,0", "-1234,-1.23k"}));
}

TEST(BalanceTool, BadArgumentsExitWithStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"nonsense"},
        {"prices"},
        {"prices", "--buys-max"},
        {"prices", "--buys-max", "ten"},
        {"prices", "--buys-max", "-1"},
        {"prices", "--buys-max", "3", "--reduce", "150"},
        {"prices", "--buys-max", "3", "--buys-max", "4"},
        {"payouts", "--mul", "x"},
        {"payouts", "--mul", "-1"},
        {"exp", "--what", "1"},
        {"offer", "--max-level", "8", "--gold", "10"},
        {"offer", "--max-level", "40", "--gold", "10", "--buys", "1"},
        {"offer", "--max-level", "8", "--gold", "lots", "--buys", "1"},
        {"offer", "--max-level", "8", "--gold", "10", "--buys", "1,2,3"},
        {"gold"},
        {"gold", "12k"},
        {"--bogus", "exp"},
    };
    // The checks are common to all rows: status 2, a prefixed reason with the usage on the error
    // stream, and an empty output, so no partial table is printed. Which rule refused a row is not
    // checked.
    for (const auto& args : bad) {
        ToolRun r = run(args);
        std::string shown;
        for (const auto& a : args) {
            shown += a + " ";
        }
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_NE(r.err.find("roadlet-balance: "), std::string::npos) << shown;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << shown;
        EXPECT_TRUE(r.out.empty()) << shown;
    }
}

TEST(BalanceTool, MissingTablesExitWithStatusOne) {
    ToolRun r = run({"--assets", "/nonexistent", "exp"});
    // Status 1 tells a failure to load from a wrong command line, which gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read the design tables"), std::string::npos);
}

TEST(BalanceTool, HelpPrintsUsage) {
    ToolRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    // Help that was asked for goes to the output, unlike the usage after a wrong command line.
    EXPECT_NE(r.out.find("usage: roadlet-balance"), std::string::npos);
}

} // namespace
