/*
 * Fills the five shared design tables from JSON and checks their contents. Loading from a folder
 * gathers the file texts and hands them to parse(), which runs the same table parser on each with
 * a small function that copies the row's members. A missing file or a broken table makes the
 * result false, while a bad row or member is only logged and keeps its defaults. validate() is a
 * separate step over whatever the tables hold at that moment; it describes problems and changes
 * nothing.
 */
#include "state/DictManger.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <set>

namespace roadlet {
namespace {

using nlohmann::json;

// Reads one row member into a field, leaving the field alone when the member is missing or of the
// wrong kind.
class RowReader {
public:
    RowReader(const json& row, std::string_view table, std::size_t index)
        : m_Row(row), m_Table(table), m_Index(index) {}

    // Missing and null members are passed over silently; a member of the wrong kind or out of
    // range is logged. In both cases the field keeps the value it had.
    void read(const char* name, std::int32_t& field) const {
        auto it = m_Row.find(name);
        if (it == m_Row.end() || it->is_null()) {
            return;
        }
        // Stays empty unless a whole number is found: 12 and 12.0 both give 12, while 12.5 or a
        // text leads to the complaint below.
        std::optional<std::int64_t> value;
        if (it->is_number_integer()) {
            value = it->get<std::int64_t>();
        } else if (it->is_number_float()) {
            double d = it->get<double>();
            if (d == static_cast<double>(static_cast<std::int64_t>(d))) {
                value = static_cast<std::int64_t>(d);
            }
        }
        // The range is checked in 64 bits, before narrowing, so 3000000000 is reported rather than
        // turned into some other number.
        if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
            *value > std::numeric_limits<std::int32_t>::max()) {
            complain(name, "a 32-bit integer", *it);
            return;
        }
        field = static_cast<std::int32_t>(*value);
    }

    // The overload is picked by the type of the field, so the row functions in parse() call read()
    // the same way for texts and numbers.
    void read(const char* name, std::string& field) const {
        auto it = m_Row.find(name);
        if (it == m_Row.end() || it->is_null()) {
            return;
        }
        if (it->is_string()) {
            field = it->get<std::string>();
        } else if (it->is_number()) {
            // Designers sometimes type reward amounts as numbers; keep their text.
            field = it->dump();
        } else {
            complain(name, "a text", *it);
        }
    }

private:
    void complain(const char* name, const char* expected, const json& value) const {
        engine::logWarning("design table " + std::string(m_Table) + ", row " + std::to_string(m_Index) +
                           ": member \"" + name + "\" should be " + expected + ", found " + value.dump() +
                           "; left at its default");
    }

    // The row and the table name are borrowed, not copied. That is enough because parseTable makes
    // a reader for a single fill call, while the document is still alive; a reader must not be
    // kept longer.
    const json& m_Row;
    std::string_view m_Table;
    std::size_t m_Index;
};

// Parses {"data": [rows]} into `out`, calling fill(reader, row) for every row object.
template <class Row, class Fill>
bool parseTable(std::string_view text, std::string_view table, std::vector<Row>& out, Fill fill) {
    // Cleared before anything can fail, so a table that cannot be read ends up empty instead of
    // keeping rows from an earlier load.
    out.clear();
    // The last argument turns exceptions off; invalid text then comes back as a discarded value,
    // which the next test catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        engine::logError("design table " + std::string(table) + " is not valid JSON");
        return false;
    }
    // find() is asked only of an object. For another kind of document end() fills the variable,
    // and the is_object() test comes first below so that it is not looked into.
    auto data = doc.is_object() ? doc.find("data") : doc.end();
    if (!doc.is_object() || data == doc.end() || !data->is_array()) {
        engine::logError("design table " + std::string(table) + " has no \"data\" array");
        return false;
    }
    out.reserve(data->size());
    for (std::size_t i = 0; i < data->size(); ++i) {
        const json& row = (*data)[i];
        Row record;
        if (!row.is_object()) {
            engine::logWarning("design table " + std::string(table) + ", row " + std::to_string(i) +
                               " is not an object; kept as an empty row");
        } else {
            // The reader carries the row's index so that a warning can name the row.
            fill(RowReader(row, table, i), record);
        }
        // A row that is not an object is still added, with defaults, so the rows after it keep
        // their positions. Data_Player::updateLevel, for one, finds a level's row by its index.
        out.push_back(std::move(record));
    }
    return true;
}

} // namespace

// The &= does not short-circuit, so a failed table does not stop the ones after it from being
// parsed, and one run logs the errors of them all.
bool DictManger::parse(const Texts& texts) {
    bool ok = true;
    ok &= parseTable(texts.m_ComposeEleJson, "cars", m_ComposeEleDict.data,
                     [](const RowReader& r, ComposeElementDataItem& row) {
                         r.read("level", row.level);
                         r.read("name", row.name);
                         r.read("costDiamond", row.costDiamond);
                         r.read("iconPath", row.iconPath);
                     });
    // The position of a row matters here: row 0 holds the exp needed to leave level 1, whatever
    // its "level" member says.
    ok &= parseTable(texts.m_PlayerJson, "players", m_PlayerDict.data,
                     [](const RowReader& r, DictPlayerDataItem& row) {
                         r.read("level", row.level);
                         r.read("exp", row.exp);
                         r.read("gridNum", row.gridNum);
                         r.read("rewardGold", row.rewardGold);
                         r.read("rewardDiamond", row.rewardDiamond);
                         r.read("Column5", row.Column5);
                         r.read("Column6", row.Column6);
                     });
    ok &= parseTable(texts.m_ShopBuffCardJson, "buff cards", m_ShopBuffCardDict.data,
                     [](const RowReader& r, ShopBuffCardDataItem& row) {
                         r.read("type", row.type);
                         r.read("level", row.level);
                         r.read("nameDes", row.nameDes);
                         r.read("buffDes", row.buffDes);
                         r.read("buffAddRatio", row.buffAddRatio);
                     });
    ok &= parseTable(texts.m_TaskAchieveJson, "achievements", m_TaskAchieveDict.data,
                     [](const RowReader& r, DictTaskAchieveDataItem& row) {
                         r.read("targetLevel", row.targetLevel);
                         r.read("targetNum", row.targetNum);
                         r.read("rewardType", row.rewardType);
                         r.read("rewardNum", row.rewardNum);
                         r.read("name", row.name);
                         r.read("des", row.des);
                     });
    ok &= parseTable(texts.m_TaskDialyJson, "daily tasks", m_TaskDialyDict.data,
                     [](const RowReader& r, DictTaskDialyDataItem& row) {
                         r.read("targetType", row.targetType);
                         r.read("targetNum", row.targetNum);
                         r.read("rewardType", row.rewardType);
                         r.read("rewardNum", row.rewardNum);
                         r.read("name", row.name);
                         r.read("des", row.des);
                     });
    return ok;
}

bool DictManger::loadFromFolder(const std::filesystem::path& assetFolder) {
    Texts texts;
    bool ok = true;
    // A file that cannot be read leaves its text empty. parse() then reports that table as invalid
    // JSON and leaves it empty, while the other tables still load.
    auto read = [&](std::string_view file, std::string& into) {
        std::optional<std::string> text = engine::readTextFile(assetFolder / file);
        if (text) {
            into = std::move(*text);
        } else {
            ok = false;
        }
    };
    read(kComposeEleFile, texts.m_ComposeEleJson);
    read(kPlayerFile, texts.m_PlayerJson);
    read(kShopBuffCardFile, texts.m_ShopBuffCardJson);
    read(kTaskAchieveFile, texts.m_TaskAchieveJson);
    read(kTaskDialyFile, texts.m_TaskDialyJson);
    // parse() has to stand on the left: the other way round, one missing file would skip the
    // parsing of all five tables.
    return parse(texts) && ok;
}

// Collects one sentence for each problem found instead of stopping at the first; an empty list
// means that no check failed.
std::vector<std::string> DictManger::validate() {
    std::vector<std::string> problems;
    auto problem = [&](std::string text) { problems.push_back(std::move(text)); };

    const auto& cars = m_ComposeEleDict.data;
    if (cars.size() != 28) {
        problem("the car table has " + std::to_string(cars.size()) + " rows, not 28");
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const ComposeElementDataItem& car = cars[i];
        std::string where = "car row " + std::to_string(i);
        // Levels count from 1 and rows from 0, so row 0 must be level 1 and row 27 level 28.
        if (car.level != static_cast<int>(i) + 1) {
            problem(where + " has level " + std::to_string(car.level) + ", not " + std::to_string(i + 1));
        }
        if (car.name.empty()) {
            problem(where + " has no name");
        }
        if (car.iconPath.empty()) {
            problem(where + " has no picture path");
        }
        if (car.costDiamond <= 0) {
            problem(where + " has no diamond price");
        }
    }

    const auto& players = m_PlayerDict.data;
    if (players.empty()) {
        problem("the player table is empty");
    } else if (players.front().exp <= 0) {
        problem("the first player row needs more than 0 exp, or a new player would not start at level 1");
    }
    // Exp must rise strictly, because updateLevel climbs for as long as the exp reaches the next
    // row. If rows 0 and 1 both asked for 10, a player reaching 10 would go from level 1 straight
    // to 3, given a third row.
    for (std::size_t i = 1; i < players.size(); ++i) {
        if (players[i].exp <= players[i - 1].exp) {
            problem("player row " + std::to_string(i) + " needs " + std::to_string(players[i].exp) +
                    " exp, not more than row " + std::to_string(i - 1));
        }
    }

    const auto& cards = m_ShopBuffCardDict.data;
    if (cards.size() != 20) {
        problem("the buff-card table has " + std::to_string(cards.size()) + " rows, not 20");
    }
    // Together the checks leave no gaps: 20 rows, each within two types and ten levels and none
    // repeated, must hold every pair exactly once.
    std::set<std::pair<int, int>> seenCards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const ShopBuffCardDataItem& card = cards[i];
        std::string where = "buff-card row " + std::to_string(i);
        // A card outside the range is reported once and not entered in the set, so it cannot also
        // count as a repeat.
        if (card.type < 0 || card.type > 1 || card.level < 1 || card.level > 10) {
            problem(where + " has type " + std::to_string(card.type) + " level " +
                    std::to_string(card.level) + "; types are 0 and 1, levels 1 to 10");
        } else if (!seenCards.insert({card.type, card.level}).second) {
            problem(where + " repeats type " + std::to_string(card.type) + " level " +
                    std::to_string(card.level));
        }
        // Both types need a ratio above 0, but only type 1 has an upper limit: 99 passes and 100
        // is reported, while type 0 may go beyond that.
        if (card.buffAddRatio <= 0 || (card.type == 1 && card.buffAddRatio >= 100)) {
            problem(where + " has the ratio " + std::to_string(card.buffAddRatio) +
                    "%; it must be above 0, and below 100 for a cost card");
        }
    }
    // Only neighbouring rows of the same type and successive levels are compared. The step from
    // the last level of one type to the first of the other is therefore left alone, as are rows in
    // another order.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (cards[i].type == cards[i - 1].type && cards[i].level == cards[i - 1].level + 1 &&
            cards[i].buffAddRatio <= cards[i - 1].buffAddRatio) {
            problem("buff-card row " + std::to_string(i) + " does not give more than the level below it");
        }
    }

    const auto& achievements = m_TaskAchieveDict.data;
    // Only an upper limit: a shorter table, even an empty one, is accepted.
    if (achievements.size() > 10) {
        problem("the achievement table has " + std::to_string(achievements.size()) + " rows, at most 10 fit");
    }
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const auto& a = achievements[i];
        std::string where = "achievement row " + std::to_string(i);
        // The upper limit of 28 matches the number of car rows asked for above, so a target is a
        // level that the car table should contain.
        if (a.targetLevel < 1 || a.targetLevel > 28 || a.targetNum < 1) {
            problem(where + " targets " + std::to_string(a.targetNum) + " cars of level " +
                    std::to_string(a.targetLevel));
        }
        if ((a.rewardType != 0 && a.rewardType != 1) || a.rewardNum <= 0) {
            problem(where + " has no proper reward");
        }
    }

    const auto& daily = m_TaskDialyDict.data;
    if (daily.size() != 2) {
        problem("the daily task table has " + std::to_string(daily.size()) + " rows, not 2");
    }
    for (std::size_t i = 0; i < daily.size(); ++i) {
        const auto& d = daily[i];
        std::string where = "daily task row " + std::to_string(i);
        if (d.targetNum < 1) {
            problem(where + " has no target");
        }
        // The same reward rule as for achievements: type 0 or 1 and an amount above 0.
        if ((d.rewardType != 0 && d.rewardType != 1) || d.rewardNum <= 0) {
            problem(where + " has no proper reward");
        }
    }
    return problems;
}

// Empties the tables for everyone, since they are shared. References into their rows do not
// survive this, nor another parse().
void DictManger::resetToStartup() {
    m_ComposeEleDict = {};
    m_PlayerDict = {};
    m_ShopBuffCardDict = {};
    m_TaskAchieveDict = {};
    m_TaskDialyDict = {};
}

} // namespace roadlet
