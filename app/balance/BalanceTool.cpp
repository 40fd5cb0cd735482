/*
 * Turns one command line into a CSV table on `out`. `run` reads the leading global options, checks
 * the command and its option names, loads the design tables into the shared `DictManger` state,
 * and only then hands over to one function per command. Those functions take their numbers from
 * `Economy`, so the tables must be loaded first. Bad arguments at any depth throw `UsageError`,
 * which `run` alone catches and turns into a message and status 2. Each command parses its values
 * before it prints its header, so a refused argument leaves `out` empty.
 */
#include "BalanceTool.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "state/DictManger.h"
#include "state/Economy.h"
#include "state/G.h"
#include "state/ToolUtils.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace roadlet::balance {
namespace {

constexpr const char* kUsage = R"(usage: roadlet-balance [--assets DIR] COMMAND [OPTIONS]

Prints CSV with a header row, computed from the game's design tables and formulas.

commands:
  prices --buys-max N [--reduce PCT]   level,buys,price   every car level at buy counts 0..N,
                                                          with a cost-reduction card of PCT percent
  payouts --mul X                      level,payout       one car's payout at total multiplier X
  exp                                  level,exp          exp for merging two cars of each level
  players                              level,exp,cells    the player table and the board cells owned
  offer --max-level M --gold G --buys c1,...,c28 [--reduce PCT]
                                       level,price        what the buy button offers
  gold V...                            value,text         the gold text of each value

options:
  --assets DIR   the game's data folder (default: the installed one, or ROADLET_ASSETS)
  --help         this text
)";

// Marks a mistake in the arguments, as opposed to any other failure. `run` catches just this type,
// so an exception of another kind passes through to the caller.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts `text` only if the whole of it is one decimal number within `min` and `max`, both
// included. "12x" stops before the end and is refused, as are a leading space or plus sign and a
// number too big for 64 bits. `what` names the argument in the message.
std::int64_t parseWhole(const std::string& text, const std::string& what, std::int64_t min,
                        std::int64_t max) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError(what + " must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not \"" + text + "\"");
    }
    return value;
}

// Takes fractions and exponents, so "1e3" gives 1000. `from_chars` also reads "inf" and "nan" as
// floats, which is why the finite check is needed on top of the full-length one.
float parseFloat(const std::string& text, const std::string& what) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0) {
        throw UsageError(what + " must be a number of 0 or more, not \"" + text + "\"");
    }
    return value;
}

// Gold goes through `BigInteger` instead of `parseWhole`, so its size is not bound to 64 bits
// here.
BigInteger parseGold(const std::string& text, const std::string& what) {
    std::optional<BigInteger> value = parseBigInteger(text);
    if (!value) {
        throw UsageError(what + " must be a whole number, not \"" + text + "\"");
    }
    return *value;
}

// --name value options after the command; each given at most once and only the allowed ones.
class Options {
public:
    // `from` is the index just after the command word, and the words from there on are read in
    // pairs. The word after a name is taken as its value whatever it looks like, so "--gold
    // --buys" gives --gold the value "--buys". With an empty `allowed` list, as for "exp", a
    // single extra word is already an error.
    Options(const std::vector<std::string>& args, std::size_t from, const std::vector<std::string>& allowed) {
        for (std::size_t i = from; i < args.size(); i += 2) {
            const std::string& name = args[i];
            bool known = false;
            for (const std::string& a : allowed) {
                known |= name == a;
            }
            if (!known) {
                throw UsageError("unknown option \"" + name + "\"");
            }
            if (i + 1 >= args.size()) {
                throw UsageError(name + " needs a value");
            }
            // `emplace` leaves an existing entry alone and reports false, which is how a repeated
            // option is noticed.
            if (!m_Values.emplace(name, args[i + 1]).second) {
                throw UsageError(name + " is given twice");
            }
        }
    }
    // An absent option gives `nullopt`, so the caller picks the default; `require` is the variant
    // for options a command can't do without.
    std::optional<std::string> get(const std::string& name) const {
        auto it = m_Values.find(name);
        return it == m_Values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::string require(const std::string& name) const {
        std::optional<std::string> v = get(name);
        if (!v) {
            throw UsageError("missing " + name);
        }
        return *v;
    }

private:
    std::map<std::string, std::string> m_Values;
};

// Without --reduce the result is 0, meaning no reduction; "25" gives 0.25f. Only whole percents
// from 0 to 100 pass.
float reduceOption(const Options& options) {
    std::optional<std::string> pct = options.get("--reduce");
    // As the game turns a card's ratio into its buff: percent / 100 in single precision.
    return pct ? static_cast<float>(parseWhole(*pct, "--reduce", 0, 100)) / 100.0f : 0.0f;
}

// Both ends of the buy range are printed, so --buys-max 2 gives three rows for each level: 0, 1
// and 2. The cap of 100000 also keeps the cast to 32 bits lossless.
int prices(const Options& options, std::ostream& out) {
    auto maxBuys =
        static_cast<std::int32_t>(parseWhole(options.require("--buys-max"), "--buys-max", 0, 100000));
    float reduce = reduceOption(options);
    out << "level,buys,price\n";
    for (std::int32_t level = 1; level <= G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
        for (std::int32_t buys = 0; buys <= maxBuys; ++buys) {
            out << level << ',' << buys << ',' << Economy::carPrice(level, buys, reduce) << '\n';
        }
    }
    return 0;
}

int payouts(const Options& options, std::ostream& out) {
    float mul = parseFloat(options.require("--mul"), "--mul");
    out << "level,payout\n";
    for (std::int32_t level = 1; level <= G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
        out << level << ',' << Economy::carPayout(level, mul) << '\n';
    }
    return 0;
}

int mergeExp(std::ostream& out) {
    out << "level,exp\n";
    for (std::int32_t level = 1; level <= G::MAX_COMPOSE_ELEMENT_LEVEL; ++level) {
        out << level << ',' << Economy::mergeExp(level) << '\n';
    }
    return 0;
}

// The table has no level column to read here: a row's level is its index plus one, so the order of
// the rows in the table matters.
int players(std::ostream& out) {
    out << "level,exp,cells\n";
    const auto& rows = DictManger::m_PlayerDict.data;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto level = static_cast<std::int32_t>(r + 1);
        out << level << ',' << rows[r].exp << ',' << Economy::mapUnitCount(level) << '\n';
    }
    return 0;
}

int offer(const Options& options, std::ostream& out) {
    auto maxLevel = static_cast<std::int32_t>(
        parseWhole(options.require("--max-level"), "--max-level", 1, G::MAX_COMPOSE_ELEMENT_LEVEL));
    BigInteger gold = parseGold(options.require("--gold"), "--gold");
    std::vector<std::int32_t> buys;
    // Kept in a named string so that it outlives the loop, whose pieces are handled as views.
    std::string list = options.require("--buys");
    for (std::string_view piece : ToolUtils::Split(list, ",")) {
        // The upper limit is the largest 32-bit signed value, so the cast can't change the count.
        buys.push_back(
            static_cast<std::int32_t>(parseWhole(std::string(piece), "each buy count", 0, 2147483647)));
    }
    // The position in the list is the car level, so a short or long list is refused instead of
    // being padded or cut. The check comes after the loop, so a malformed count is reported ahead
    // of a wrong number of counts.
    if (buys.size() != static_cast<std::size_t>(G::MAX_COMPOSE_ELEMENT_LEVEL)) {
        throw UsageError("--buys needs " + std::to_string(G::MAX_COMPOSE_ELEMENT_LEVEL) +
                         " counts separated by commas, one per car level; got " +
                         std::to_string(buys.size()));
    }
    // Worked out before the header is printed because `reduceOption` can still throw here.
    Economy::Offer result = Economy::offer(maxLevel, buys, gold, reduceOption(options));
    out << "level,price\n" << result.level << ',' << result.price << '\n';
    return 0;
}

// Takes the raw words because this command has plain values instead of name and value pairs. All
// of them are parsed in a first pass, so one bad value at the end prevents a half-written table.
int goldTexts(const std::vector<std::string>& args, std::size_t from, std::ostream& out) {
    if (from >= args.size()) {
        throw UsageError("gold needs at least one value");
    }
    std::vector<BigInteger> values;
    for (std::size_t i = from; i < args.size(); ++i) {
        values.push_back(parseGold(args[i], "each value"));
    }
    out << "value,text\n";
    for (const BigInteger& v : values) {
        out << v << ',' << ToolUtils::formatBigIntger(v) << '\n';
    }
    return 0;
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::size_t i = 0;
    std::optional<std::filesystem::path> assets;
    try {
        // Global options count only in front of the command; from the command word on, everything
        // belongs to the command. If --assets is repeated here, the last folder wins.
        while (i < args.size() && args[i].starts_with("--")) {
            if (args[i] == "--help" || args[i] == "-h") {
                out << kUsage;
                return 0;
            }
            if (args[i] == "--assets") {
                if (i + 1 >= args.size()) {
                    throw UsageError("--assets needs a folder");
                }
                assets = args[i + 1];
                i += 2;
                continue;
            }
            throw UsageError("unknown option \"" + args[i] + "\"");
        }
        if (i >= args.size()) {
            throw UsageError("no command given");
        }
        const std::string& command = args[i++];
        // The allowed options for each command. A new command needs an entry here and a branch in
        // the dispatch below; without the branch it would fall through to `goldTexts`. "gold" is
        // left out on purpose, as its arguments are not options.
        static const std::map<std::string, std::vector<std::string>> kOptions = {
            {"prices", {"--buys-max", "--reduce"}},
            {"payouts", {"--mul"}},
            {"exp", {}},
            {"players", {}},
            {"offer", {"--max-level", "--gold", "--buys", "--reduce"}},
        };
        if (command != "gold" && !kOptions.contains(command)) {
            throw UsageError("unknown command \"" + command + "\"");
        }
        // Validate the arguments before touching any file.
        std::optional<Options> options;
        // For "gold" the optional stays empty, so the dispatch must not dereference it on that
        // path.
        if (command != "gold") {
            options.emplace(args, i, kOptions.at(command));
        }

        // Has to be created before the tables are loaded to catch what the loader logs. The lines
        // are printed only when loading fails.
        engine::LogCapture quiet; // table warnings are reported below, not mixed into the CSV
        std::filesystem::path folder = engine::resolveAssetFolder(assets);
        if (!DictManger::loadFromFolder(folder)) {
            err << "roadlet-balance: cannot read the design tables under " << folder.string() << '\n';
            for (const auto& line : quiet.lines()) {
                err << "  " << line.text << '\n';
            }
            return 1;
        }
        if (command == "prices") {
            return prices(*options, out);
        }
        if (command == "payouts") {
            return payouts(*options, out);
        }
        if (command == "exp") {
            return mergeExp(out);
        }
        if (command == "players") {
            return players(out);
        }
        if (command == "offer") {
            return offer(*options, out);
        }
        return goldTexts(args, i, out);
    } catch (const UsageError& e) {
        // The message and usage go to `err`, so a spreadsheet reading `out` never receives them.
        err << "roadlet-balance: " << e.what() << "\n\n" << kUsage;
        return 2;
    }
}

} // namespace roadlet::balance
