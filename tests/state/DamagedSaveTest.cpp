// What loading makes of saved values that are out of their range or of the wrong type: each is
// logged, kept under "<key>.damaged" and replaced by its default, and the game goes on.

#include "StateFixture.h"
#include "state/BoardShape.h"
#include "state/Economy.h"
#include "state/ToolUtils.h"

#include <functional>

using namespace roadlet;
using roadlet::testing::StateFixture;
using roadlet::testing::StoredRaw;

namespace {

class DamagedSave : public StateFixture {
protected:
    // A fresh start on a save holding just that value, on the day of the last load (so the daily
    // reset keeps the daily tasks).
    void startWith(const char* key, const StoredRaw& raw) {
        // Memory and store are both cleared because the case loop calls this many times within one
        // test. Otherwise a value or a ".damaged" backup from an earlier row could be taken for
        // this row's result.
        G::resetToStartup();
        store().deleteAll();
        store().setString("save-id-lastDateStr", "20261222");
        // Written after the date, so that the rows whose key is save-id-lastDateStr replace the
        // sound date instead of being overwritten by it.
        putRaw(key, raw);
        G::loadData();
    }
};

std::string text(std::int64_t value) {
    return std::to_string(value);
}
// Joins with single spaces and none at the ends, so 0, 0, 0, 0 becomes "0 0 0 0", and an empty
// list gives an empty text.
std::string text(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::int32_t v : values) {
        out += (out.empty() ? "" : " ") + std::to_string(v);
    }
    return out;
}

TEST_F(DamagedSave, ValuesOutOfTheirRangeLoadAsTheirDefaults) {
    struct Case {
        const char* key;
        // Carries the stored type as well as the value, because a number of the wrong type counts
        // as damaged even when it would be in range.
        StoredRaw raw;
        // A function rather than a value: the table is built before any load, and the state must
        // be read after the load of its own row.
        std::function<std::string()> read;
        std::string value;
        // True where a backup and a logged error are expected. The false rows show that sound
        // values, many of them right at the edge of their range, pass untouched.
        bool damaged;
    };
    auto gold = [] { return toDecimalText(G::player.gold()); };
    auto diamond = [] { return text(G::player.diamond()); };
    auto exp = [] { return text(G::player.getExp()); };
    auto maxLevel = [] { return text(G::curMaxComposeEleLevel()); };
    auto useLevel = [] { return text(G::curUseComposeEleLevel()); };
    auto willCreate = [] { return text(G::curWillCreateEleLevel()); };
    auto speed = [] { return text(G::curGoldIcomeSpeed()); };
    auto baseMul = [] { return text(G::curGoldIcomeBaseMul()); };
    auto incomeCard = [] { return textForm(G::curGoldIcomeBuffCardMul()); };
    auto costCard = [] { return textForm(G::buyEleReduceCostGoldBuffCardMul()); };
    auto speedTime = [] { return text(G::goldIncomeAddSpeedTime()); };
    auto mulTime = [] { return text(G::goldIncomeAddMulTime()); };
    auto speedStart = [] { return text(G::goldIncomeAddSpeedStartTime()); };
    auto mulStart = [] { return text(G::goldIncomeAddMulStartTime()); };
    // The default here is the current second, so the reader returns the distance from it, and 0
    // means that the default was taken.
    auto leftGarage = [] { return text(G::lastOffLineStartSecond() - G::curTimeSecond()); };
    auto shopVideo = [] { return text(G::lastGainEleByShopADSecond()); };
    auto guide = [] { return text(G::newbieGuideStep()); };
    auto first = [] { return std::string(G::fristEnterGame() ? "first" : "seen"); };
    auto vibrate = [] { return std::string(G::vibrate() ? "on" : "off"); };
    auto cartoon = [] { return std::string(G::openCartoon() ? "on" : "off"); };
    auto drivingLevel = [] { return text(G::roadlet.level()); };
    auto board = [] { return G::composeElementDataText(G::getComposeElementData()); };
    // Seven characters hold the first four entries while they have one digit each, so the expected
    // text does not depend on the full length of the list. The same cut is used for the three
    // lists below.
    auto buys = [] { return text(G::m_ComposeElementBuyTimesArr).substr(0, 7); };
    auto merges = [] { return text(G::getComposeEleTimesDetailed()).substr(0, 7); };
    auto cards = [] { return text(G::getEleBuffBuyState()).substr(0, 7); };
    auto achievements = [] { return text(G::getTaskAchieveState()).substr(0, 7); };
    auto daily = [] {
        return G::getTaskDailyState()[0].toString() + " " + G::getTaskDailyState()[1].toString();
    };

    // Limits are tested from both sides where it matters: highest level 28 loads and 29 falls back
    // to 1. A list is judged as a whole: "3\n-1\n2" loads as "0 0 0 0", not with just the bad
    // entry replaced. A short but sound list is kept and filled up, so "2\n2" reads "2 2 0 0" for
    // the cards, whose default starts with 1.
    const Case cases[] = {
        {"save-id-playerGold", std::string("-5"), gold, "20000", true},
        {"save-id-playerGold", 500, gold, "20000", true},
        {"save-id-playerGold", std::string("0"), gold, "0", false},
        {"save-id-playerDiamond", -1, diamond, "2", true},
        {"save-id-playerDiamond", std::string("40"), diamond, "2", true},
        {"save-id-playerDiamond", 0, diamond, "0", false},
        {"save-id-playerExp", -3, exp, "0", true},
        {"save-id-playerExp", std::string("3000000000"), exp, "0", true},
        {"save-id-playerExp", 3.0e9f, exp, "0", true},
        {"save-id-playerExp", 2147483647, exp, "2147483647", false},
        {"save-id-curMaxComposeEleLevel", 9999, maxLevel, "1", true},
        {"save-id-curMaxComposeEleLevel", 0, maxLevel, "1", true},
        {"save-id-curMaxComposeEleLevel", 29, maxLevel, "1", true},
        {"save-id-curMaxComposeEleLevel", 28, maxLevel, "28", false},
        {"save-id-curUseComposeEleLevel", 0, useLevel, "1", true},
        {"save-id-curUseComposeEleLevel", 29, useLevel, "1", true},
        {"save-id-curUseComposeEleLevel", 12, useLevel, "12", false},
        {"save-id-curWillCreateEleLevel", -4, willCreate, "1", true},
        {"save-id-curWillCreateEleLevel", 100, willCreate, "1", true},
        {"save-id-curGoldIcomeSpeed", 0, speed, "1", true},
        {"save-id-curGoldIcomeSpeed", 3, speed, "1", true},
        {"save-id-curGoldIcomeSpeed", 2, speed, "2", false},
        {"save-id-curGoldIcomeBaseMul", 0, baseMul, "1", true},
        {"save-id-curGoldIcomeBaseMul", 6, baseMul, "1", true},
        {"save-id-curGoldIcomeBaseMul", 5, baseMul, "5", false},
        {"save-id-curGoldIcomeBuffCardMul", -0.1f, incomeCard, "0", true},
        {"save-id-curGoldIcomeBuffCardMul", 2.0f, incomeCard, "2", false},
        {"save-id-buyEleReduceCostGoldBuffCardMul", 1.0f, costCard, "0", true},
        {"save-id-buyEleReduceCostGoldBuffCardMul", -0.5f, costCard, "0", true},
        {"save-id-buyEleReduceCostGoldBuffCardMul", 0.35f, costCard, "0.35", false},
        {"save-id-goldIncomeAddSpeedTime", -120, speedTime, "0", true},
        {"save-id-goldIncomeAddMulTime", -60, mulTime, "0", true},
        {"save-id-goldIncomeAddSpeedStartTime", std::string("-5"), speedStart, "0", true},
        {"save-id-goldIncomeAddMulStartTime", std::string("315537897600"), mulStart, "0", true},
        {"save-id-lastOffLineStartSecond", std::string("-9223372036854775808"), leftGarage, "0", true},
        {"save-id-lastOffLineStartSecond", 5, leftGarage, "0", true},
        {"save-id-lastGainEleByShopADSecond", std::string("99999999999999"), shopVideo, "0", true},
        {"save-id-needShowNewbieGuide", 3, guide, "0", true},
        {"save-id-needShowNewbieGuide", -2, guide, "0", true},
        {"save-id-needShowNewbieGuide", -1, guide, "-1", false},
        {"save-id-fristEnterGame", 2, first, "first", true},
        {"save-id-fristEnterGame", 1, first, "seen", false},
        {"vibrate", 5, vibrate, "on", true},
        {"vibrate", 0, vibrate, "off", false},
        {"openCartoon", -1, cartoon, "on", true},
        {"game.level", -1, drivingLevel, "0", true},
        {"game.level", 250, drivingLevel, "250", false},
        {"save-id-ComposeElementDataKey", 7, board, "0,0,1", true},
        {"save-id-ComposeElementDataKey", 1.5f, board, "0,0,1", true},
        {"save-id-composeElementBuyTimes", std::string("3\n-1\n2"), buys, "0 0 0 0", true},
        {"save-id-composeElementBuyTimes", 4, buys, "0 0 0 0", true},
        {"save-id-composeEleTimesDetailed", std::string("1\n-2147483648"), merges, "0 0 0 0", true},
        {"save-id-eleBuffBuyState", std::string("2\n3"), cards, "1 0 0 0", true},
        {"save-id-eleBuffBuyState", std::string("2\n2"), cards, "2 2 0 0", false},
        {"save-id-taskAchieveState", std::string("0\n-1"), achievements, "0 0 0 0", true},
        {"save-id-taskDailyState", std::string("7|1\n0|0"), daily, "0|0 0|0", true},
        {"save-id-taskDailyState", std::string("1|-3\n0|0"), daily, "0|0 0|0", true},
        {"save-id-taskDailyState", 3, daily, "0|0 0|0", true},
        {"save-id-taskDailyState", std::string("1|5\n0|2"), daily, "1|5 0|2", false},
        {"save-id-lastDateStr", std::string("22.12.2026"), [] { return G::lastDateStr(); }, "20261222", true},
        {"save-id-lastDateStr", 20261222, [] { return G::lastDateStr(); }, "20261222", true},
    };
    for (const Case& c : cases) {
        // Made anew for each row and before the load, so that an error logged for an earlier row
        // cannot satisfy this one.
        engine::LogCapture log;
        startWith(c.key, c.raw);
        // All rows run through the same checks, so the key and the raw value are needed to tell
        // which row failed.
        std::string what = std::string(c.key) + " = " + rawText(c.raw);
        EXPECT_EQ(c.read(), c.value) << what;
        const std::string backup = std::string(c.key) + ".damaged";
        // Compared with the flag instead of just expected true, so a sound value that gets a
        // needless backup fails as well.
        EXPECT_EQ(store().hasKey(backup), c.damaged) << what;
        // The quotes belong to the searched text: a message naming only a longer key, such as the
        // one ending in ".damaged", does not match.
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "\"" + std::string(c.key) + "\""), c.damaged) << what;
        if (c.damaged) {
            // The backup is read as text whatever the type of the original was, so a stored
            // integer -1 is expected back as "-1".
            EXPECT_EQ(store().getString(backup), rawText(c.raw)) << what;
        }
    }
}

TEST_F(DamagedSave, AHighestLevelFarOutOfRangeNoLongerGivesCarsAway) {
    store().setInt("save-id-curMaxComposeEleLevel", 9999);
    G::loadData();
    G::WillCreateEleInfo offer = G::GetWillCreateEleInfo();
    EXPECT_EQ(offer.level, 1);
    EXPECT_EQ(offer.price, 94);
    // The replacement must also reach the store, or the next load would meet 9999 again.
    EXPECT_EQ(store().getInt("save-id-curMaxComposeEleLevel"), 1);
}

TEST_F(DamagedSave, ADamagedHighestLevelFallsBackToTheBestCarOnTheBoard) {
    // The board has to be stored before the load, as the replacement level is taken from it. Of
    // the values 3, 12 and -1 the highest, 12, is expected, and the -1 of the gift box must not
    // disturb the search.
    G::saveComposeElementData("0,0,3|0,1,12|1,0,-1");
    store().setInt("save-id-curMaxComposeEleLevel", 9999);
    G::loadData();
    EXPECT_EQ(G::curMaxComposeEleLevel(), 12);
    EXPECT_EQ(store().getInt("save-id-curMaxComposeEleLevel"), 12);
    // The offer follows the repaired level: 8 for a highest level of 12.
    EXPECT_EQ(G::GetWillCreateEleInfo().level, 8);
}

// A damaged exp is replaced by the lowest one whose level owns all the occupied cells. In these
// rows level 1 owns 4 cells and each further level one more, up to 12 at level 9. A larger count
// can change the shape and drop a cell: (2, 1) belongs to 6 cells but not to 7, so the board with
// (2, 1) and (0, 2) needs 8 cells, which is level 5.
TEST_F(DamagedSave, ADamagedExpStillOwnsEveryCellOfTheSavedBoard) {
    const auto& rows = DictManger::m_PlayerDict.data;
    struct Case {
        const char* board;
        int level;
    };
    const Case cases[] = {
        {"", 1},                  // the starting car at (0, 0)
        {"0,0,1|1,1,2", 1},       // 2 x 2
        {"2,0,4", 2},             // the fifth cell
        {"2,1,4", 3},             // the sixth cell of 2 x 3; 7 cells are 3 x 3 and leave it out
        {"2,1,4|0,2,1", 5},       // both shapes: only 8 cells hold both
        {"0,3,-1", 7},            // a gift box still stands in an owned cell
        {"2,3,28|0,0,1", 9},      // the last cell of the full board
        {"0,0,5|0,1,5|1,0,5", 1}, // cars inside the first four cells keep level 1
    };
    for (const Case& c : cases) {
        G::resetToStartup();
        // Removes the previous row's backup too, which would otherwise make the check of the
        // ".damaged" key pass without this load having written it. The board and the exp are
        // stored afterwards for the same reason.
        store().deleteAll();
        G::saveComposeElementData(c.board);
        // Above 2147483647, the largest exp that loads, so the value is damaged in every row and
        // only the board decides the result.
        store().setString("save-id-playerExp", "99999999999");
        engine::LogCapture log;
        G::loadData();
        // The table has no row for level 1, which starts at 0 exp. Level 2 is reached with the exp
        // of rows[0] and level 9 with that of rows[7], so without the special case level 1 would
        // index -1.
        const int exp = c.level == 1 ? 0 : rows[c.level - 2].exp;
        EXPECT_EQ(G::player.level(), c.level) << c.board;
        EXPECT_EQ(G::player.getExp(), exp) << c.board;
        // The fallback -1 makes a missing key fail, which matters for the level 1 rows, where the
        // expected exp is 0.
        EXPECT_EQ(store().getInt("save-id-playerExp", -1), exp) << c.board;
        EXPECT_EQ(store().getString("save-id-playerExp.damaged"), "99999999999") << c.board;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "the least that owns every cell")) << c.board;
        // Checks the aim itself and not just the numbers: with the cell count of the repaired
        // level, each loaded car or gift box stands on a cell of the board's shape.
        for (const Data_ComposeElement& car : G::getComposeElementData()) {
            EXPECT_TRUE(BoardShape::isCell(G::player.hasMapUnitCount(), car.row, car.column))
                << c.board << ": " << car.getString(",");
        }
        // The fallback "absent" tells a removed record from an empty one. For the empty board this
        // also shows that the starting car is not written back by the load.
        EXPECT_EQ(store().getString("save-id-ComposeElementDataKey", "absent"), c.board[0] ? c.board : "")
            << "the board record itself is left alone";
    }
}

// The car at (2, 3) stands on the twelfth cell while level 1 owns four, yet an exp of 0 is in
// range and stays. The board is consulted only when the exp itself is damaged, so a sound save
// never gains levels from it.
TEST_F(DamagedSave, ASoundExpIsKeptWhateverTheBoardShows) {
    G::saveComposeElementData("2,3,28");
    store().setInt("save-id-playerExp", 0);
    G::loadData();
    EXPECT_EQ(G::player.getExp(), 0);
    EXPECT_EQ(G::player.level(), 1);
    EXPECT_FALSE(store().hasKey("save-id-playerExp.damaged"));
}

} // namespace
