/*
 * Checks the game's design tables from JSON text to finished rows. One group of tests loads the
 * shipped asset folder and holds it against validate(); the other feeds parse() small hand-made
 * texts and reads the result back from the static tables in DictManger. Parsing has two grades of
 * trouble: a bad member or row costs a warning and a default, while a text without a usable "data"
 * array makes the whole call return false. Because the tables are shared by the whole test
 * program, each test leaves them reset to their startup content.
 */
#include "state/DictManger.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <set>

using namespace roadlet;

namespace {

class DesignTables : public ::testing::Test {
protected:
    // The tests overwrite or edit static tables in place, so without this reset a broken row would
    // still be there for the next test that reads them.
    void TearDown() override { DictManger::resetToStartup(); }
};

TEST_F(DesignTables, TheShippedTablesAreFitToPlay) {
    // ASSERT rather than EXPECT, because the checks below index into the tables and make no sense
    // after a failed load.
    ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
    EXPECT_EQ(DictManger::validate(), std::vector<std::string>{});
    EXPECT_EQ(DictManger::m_ComposeEleDict.data.size(), 28u);
    EXPECT_EQ(DictManger::m_ShopBuffCardDict.data.size(), 20u);
    EXPECT_LE(DictManger::m_TaskAchieveDict.data.size(), 10u);
    ASSERT_EQ(DictManger::m_TaskDialyDict.data.size(), 2u);
    // Row position matters as well as content: game state addresses daily tasks by index, so
    // swapping the two rows would count merges towards the video task.
    EXPECT_EQ(DictManger::m_TaskDialyDict.data[0].targetType, 0) << "merge first";
    EXPECT_EQ(DictManger::m_TaskDialyDict.data[1].targetType, 1) << "then watch a video";
    // Long enough for months: at least 150 levels.
    EXPECT_GE(DictManger::m_PlayerDict.data.size(), 150u);
    // A set drops duplicates, so its size reaches 28 only if no two of the 28 cars share a name.
    std::set<std::string> names;
    for (const auto& car : DictManger::m_ComposeEleDict.data) {
        names.insert(car.name);
    }
    EXPECT_EQ(names.size(), 28u) << "every car has its own name";
    // Achievement texts take the target count and the car level.
    for (const auto& a : DictManger::m_TaskAchieveDict.data) {
        EXPECT_NE(a.des.find("{0}"), std::string::npos);
        EXPECT_NE(a.des.find("{1}"), std::string::npos);
    }
    for (const auto& d : DictManger::m_TaskDialyDict.data) {
        EXPECT_NE(d.des.find("{0}"), std::string::npos);
    }
}

TEST_F(DesignTables, MissingMembersStayEmptyAndUnknownOnesAreIgnored) {
    DictManger::Texts texts;
    // "extra" is a member no table knows, and this row also lacks costDiamond and iconPath.
    // Neither case may be logged, which the empty capture below proves.
    texts.m_ComposeEleJson = R"({"data":[{"level":1,"name":"Soapbox","extra":true}]})";
    texts.m_PlayerJson = R"({"data":[{"level":1,"exp":30},{"level":2,"exp":90,"rewardGold":"500"}]})";
    texts.m_ShopBuffCardJson = R"({"data":[]})";
    texts.m_TaskAchieveJson = R"({"data":[]})";
    texts.m_TaskDialyJson = R"({"data":[{"targetNum":3}]})";
    engine::LogCapture log;
    ASSERT_TRUE(DictManger::parse(texts));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(DictManger::m_ComposeEleDict.data[0].costDiamond, 0);
    EXPECT_EQ(DictManger::m_ComposeEleDict.data[0].iconPath, "");
    EXPECT_EQ(DictManger::m_PlayerDict.data[0].rewardGold, "");
    EXPECT_EQ(DictManger::m_PlayerDict.data[1].rewardGold, "500");
    EXPECT_EQ(DictManger::m_TaskDialyDict.data[0].targetNum, 3);
    EXPECT_EQ(DictManger::m_TaskDialyDict.data[0].name, "");
}

TEST_F(DesignTables, MembersOfTheWrongKindAreLoggedAndLeftAtTheirDefault) {
    DictManger::Texts texts;
    texts.m_ComposeEleJson =
        R"({"data":[{"level":"one","name":7,"costDiamond":5000000000},{"level":2.0}, 3]})";
    texts.m_PlayerJson = texts.m_ShopBuffCardJson = texts.m_TaskAchieveJson = texts.m_TaskDialyJson =
        R"({"data":[]})";
    engine::LogCapture log;
    ASSERT_TRUE(DictManger::parse(texts));
    const auto& cars = DictManger::m_ComposeEleDict.data;
    // The bare 3 still takes up a row, filled with defaults, so the rows after a bad one would
    // keep their index.
    ASSERT_EQ(cars.size(), 3u);
    EXPECT_EQ(cars[0].level, 0);
    EXPECT_EQ(cars[0].name, "7");
    EXPECT_EQ(cars[0].costDiamond, 0);
    EXPECT_EQ(cars[1].level, 2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"level\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"costDiamond\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "row 2 is not an object"));
}

TEST_F(DesignTables, TextsThatAreNotTablesFailLoudly) {
    DictManger::Texts texts;
    // Each of the first four texts fails in its own way: cut off in the middle, no "data" member,
    // an array at the top, and "data" as an object. The fifth is valid, so the false result comes
    // from the others. Errors for several tables in one call show that parsing goes on after the
    // first failure.
    texts.m_ComposeEleJson = R"({"data": [)";
    texts.m_PlayerJson = R"({"rows": []})";
    texts.m_ShopBuffCardJson = R"([1,2,3])";
    texts.m_TaskAchieveJson = R"({"data": {}})";
    texts.m_TaskDialyJson = R"({"data":[]})";
    engine::LogCapture log;
    EXPECT_FALSE(DictManger::parse(texts));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cars is not valid JSON"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "players has no \"data\" array"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "buff cards has no \"data\" array"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "achievements has no \"data\" array"));
    EXPECT_TRUE(DictManger::m_ComposeEleDict.data.empty());
    EXPECT_FALSE(DictManger::loadFromFolder("/nonexistent/folder"));
}

TEST_F(DesignTables, ValidateNamesEveryBrokenRule) {
    ASSERT_TRUE(DictManger::loadFromFolder(engine::resolveAssetFolder()));
    // Starts from tables that pass validate() and then breaks one rule per line. Removing the last
    // car leaves 27 rows; row 3 should hold level 4, so 9 breaks the order.
    DictManger::m_ComposeEleDict.data.pop_back();
    DictManger::m_ComposeEleDict.data[3].level = 9;
    DictManger::m_PlayerDict.data[0].exp = 0;
    // Equal thresholds are enough to fail: exp has to rise strictly from row to row, or a level
    // would have no length.
    DictManger::m_PlayerDict.data[5].exp = DictManger::m_PlayerDict.data[4].exp;
    DictManger::m_ShopBuffCardDict.data[12].buffAddRatio = 100;
    DictManger::m_TaskDialyDict.data.pop_back();
    std::vector<std::string> problems = DictManger::validate();
    // Searches for a fragment in any reported problem, so the order and the remaining wording of
    // the messages can change without breaking the test.
    auto has = [&](const std::string& fragment) {
        for (const std::string& p : problems) {
            if (p.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has("27 rows, not 28"));
    EXPECT_TRUE(has("car row 3 has level 9"));
    EXPECT_TRUE(has("first player row"));
    EXPECT_TRUE(has("player row 5"));
    EXPECT_TRUE(has("buff-card row 12"));
    EXPECT_TRUE(has("daily task table has 1 rows"));
}

} // namespace
