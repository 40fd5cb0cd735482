// The level table as it is read, the pool of repeatable levels and which entry a player's level plays.

#include "core/ProcessReset.h"
#include "driving/Manager_Level.h"
#include "driving/TotalLevelData.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace roadlet {
namespace {

// A table text and what has to come of it: how many levels and speed records are in the result,
// and what is logged on the way.
struct TableCase {
    const char* what;
    const char* text;
    std::size_t levels;
    std::size_t speeds;
    const char* logged; // a fragment of the error line, or empty for none
};

// Reset on both sides, so that a case neither meets state left by an earlier test nor leaves any
// behind.
class LevelTable : public ::testing::TestWithParam<TableCase> {
protected:
    void SetUp() override { resetProcessState(); }
    void TearDown() override { resetProcessState(); }
};

TEST_P(LevelTable, ReadsWhatIsSoundAndLogsTheRest) {
    const TableCase& c = GetParam();
    engine::LogCapture log;
    // The second argument is the name under which the table appears in the log. A faulty case
    // checks for it, so that an error can be traced to its source.
    TotalLevelData table = TotalLevelData::fromJson(c.text, "test-table");
    EXPECT_EQ(table.totalLevelDetails.size(), c.levels) << c.what;
    EXPECT_EQ(table.carSpeedList.size(), c.speeds) << c.what;
    if (*c.logged != '\0') {
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.logged)) << c.what;
        EXPECT_TRUE(log.contains("test-table")) << c.what;
    } else {
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
    }
}

// The two lists treat a bad entry differently. A level with a wrong type is dropped, so of two
// entries one is left; a broken speed record still counts, so three stay three. The lists are also
// read independently: levels that are not a list do not stop the speeds from being read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTable,
    ::testing::Values(
        TableCase{"a sound table",
                  R"({"totalLevelDetails": [{"id": 0}, {"id": 1}], "carSpeedList": [{}, {}, {}]})", 2, 3, ""},
        TableCase{"not JSON", "{totalLevelDetails", 0, 0, "not a JSON object"},
        TableCase{"a list at the top", "[]", 0, 0, "not a JSON object"},
        TableCase{"levels not a list", R"({"totalLevelDetails": 3, "carSpeedList": [{}]})", 0, 1,
                  "not a list"},
        TableCase{"a level with a text for its limit",
                  R"({"totalLevelDetails": [{"countTime": "30"}, {"countTime": 30}]})", 1, 0,
                  "countTime is string"},
        TableCase{"a fractional delivery count", R"({"totalLevelDetails": [{"storageNum": 2.5}]})", 0, 0,
                  "storageNum"},
        // A broken speed record keeps its place, so the later cars keep theirs.
        TableCase{"a broken speed record", R"({"carSpeedList": [{}, {"playerFastSpeed": true}, {}]})", 0, 3,
                  "carSpeedList 1"}));

TEST(LevelTableFields, AnEntryCarriesItsValuesAndTheDefaultsFillTheRest) {
    TotalLevelData table = TotalLevelData::fromJson(
        R"({"totalLevelDetails": [{"id": 7, "storageNum": 3, "title": "First delivery", "tip": "Hold",
            "isInPool": true, "path": "level_01", "map": "map_01", "countTime": 30}],
            "carSpeedList": [{"playerFastSpeed": 52, "playerChangeFastSpeedTime": 3.5}]})",
        "t");
    // Asserted and not just expected, because the next line takes the first entry and must not run
    // on an empty list.
    ASSERT_EQ(table.totalLevelDetails.size(), 1u);
    const TotalLevelDetail& d = table.totalLevelDetails[0];
    // The values stand in the order of the struct's members, not of the JSON text; a member put in
    // between would shift them.
    EXPECT_EQ(d, (TotalLevelDetail{7, 3, "First delivery", "Hold", true, "level_01", "map_01", 30.0f}));
    ASSERT_EQ(table.carSpeedList.size(), 1u);
    // The record gives just the 52 and the 3.5. The 6, 9 and 0.5 are the defaults for the fields
    // left out.
    EXPECT_EQ(table.carSpeedList[0], (SpeedDetail{6.0f, 9.0f, 52.0f, 0.5f, 3.5f}));
}

// Makes one level per flag. The title holds the original position, so a level can still be
// recognised after it has been copied into the pool and its id rewritten.
TotalLevelData tableOf(std::vector<bool> inPool) {
    TotalLevelData table;
    for (std::size_t i = 0; i < inPool.size(); ++i) {
        TotalLevelDetail d;
        // Starting at 100 keeps these ids clear of the indices, so an id that was left untouched
        // cannot pass for a correct one.
        d.id = 100 + static_cast<int>(i); // overwritten by the pool
        d.isInPool = inPool[i];
        d.title = "level " + std::to_string(i);
        table.totalLevelDetails.push_back(d);
    }
    return table;
}

TEST(LevelPool, ListsTheFlaggedLevelsLastFirstWithTheirIndexAsId) {
    // The flags stand at 1, 3 and 4, and the pool lists them from the back: 4, 3, 1.
    TotalLevelData table = tableOf({false, true, false, true, true});
    std::vector<TotalLevelDetail> pool = Manager_Level::buildPool(table);
    std::vector<int> ids;
    for (const TotalLevelDetail& d : pool) {
        ids.push_back(d.id);
        // The title still carries the old position, so this ties the copied level to the id it was
        // given.
        EXPECT_EQ(d.title, "level " + std::to_string(d.id));
    }
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 1}));
    // The table itself carries the ids from then on.
    for (std::size_t i = 0; i < table.totalLevelDetails.size(); ++i) {
        // buildPool changes the table it is handed, and it numbers the levels outside the pool as
        // well.
        EXPECT_EQ(table.totalLevelDetails[i].id, static_cast<int>(i));
    }
}

TEST(LevelChoice, AuthoredLevelsInOrderThenDrawsFromThePool) {
    resetProcessState();
    TotalLevelData table = tableOf({false, true, false, true});
    std::vector<TotalLevelDetail> pool = Manager_Level::buildPool(table);
    // Inside the table the pool flag plays no part: 0 and 2 are not flagged and are still played
    // in their turn.
    for (int level : {0, 1, 2, 3}) {
        EXPECT_EQ(Manager_Level::chooseIndex(level, table, pool), level);
    }
    // Beyond the table only the pool's levels come up, each of them in a few draws.
    std::set<int> drawn;
    for (int i = 0; i < 64; ++i) {
        // 4 + i % 3 runs through 4, 5 and 6, all past the four entries, so each call has to draw.
        int index = Manager_Level::chooseIndex(4 + i % 3, table, pool);
        EXPECT_TRUE(index == 1 || index == 3) << index;
        drawn.insert(index);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 3}));
    // With nothing in the pool the last level is played again rather than none.
    TotalLevelData closed = tableOf({false, false});
    // Level 5 with two entries and an empty pool gives the last index, 1.
    EXPECT_EQ(Manager_Level::chooseIndex(5, closed, Manager_Level::buildPool(closed)), 1);
    TotalLevelData empty;
    // With no entries there is nothing to fall back on, and the -1 is no index: a caller has to
    // check for it before using the result.
    EXPECT_EQ(Manager_Level::chooseIndex(0, empty, {}), -1);
}

} // namespace
} // namespace roadlet
