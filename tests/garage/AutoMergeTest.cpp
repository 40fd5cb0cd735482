// The paid automatic merge: the timer a purchase buys, its stored end, and the garage's repeating
// check that merges one pair every 1.5 s while it runs.

#include "GarageFixture.h"

#include "garage/Auto.h"
#include "garage/DateTimeText.h"

namespace roadlet::testing {
namespace {

class AutoMerge : public GarageTest {
protected:
    int cars() const {
        int n = 0;
        for (int row = 0; row < board->m_ComposeMapRow; ++row) {
            for (int column = 0; column < board->m_ComposeMapColumn; ++column) {
                n += levelAt(row, column) > 0;
            }
        }
        return n;
    }
};

TEST(DateTimeTextForm, ReadsBackTheSameLocalDateTimeAndRefusesWhatIsNone) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2026-12-22 10:00:00", true},   {"2024-02-29 23:59:59", true},
        {"0001-01-01 00:00:00", true},   {"2025-02-29 10:00:00", false},
        {"2026-12-22 24:00:00", false},  {"2026-12-22 10:00", false},
        {"2026-12-22 10:00:00x", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<std::int64_t> parsed = DateTimeText::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(DateTimeText::format(*parsed), c.text);
        }
    }
    // The same seconds the save counts in: a day is 86400 of them, year one starts at zero.
    EXPECT_EQ(*DateTimeText::parse("0001-01-01 00:00:00"), 0);
    EXPECT_EQ(*DateTimeText::parse("2026-12-23 10:00:00") - *DateTimeText::parse("2026-12-22 10:00:00"),
              86400);
}

TEST_F(AutoMerge, PurchasesAddAMinuteEachUpToFiveMinutesFromNow) {
    struct Case {
        int purchases;
        int minLeft;
        int maxLeft;
    };
    // Bought a second apart: each purchase adds 60 s to what is left, never past 300 s from now.
    const Case cases[] = {{0, 0, 0}, {1, 59, 60}, {3, 177, 180}, {5, 295, 300}, {6, 295, 300}, {9, 295, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchases);
        startOver();
        for (int i = 0; i < c.purchases; ++i) {
            Auto::AddTime();
            clock->advanceSeconds(1.0);
        }
        EXPECT_GE(Auto::leftTime(), c.minLeft);
        EXPECT_LE(Auto::leftTime(), c.maxLeft);
        EXPECT_EQ(Auto::active(), c.purchases > 0);
    }
}

TEST_F(AutoMerge, TheEndIsStoredAsTextAndReadBackAfterARestart) {
    Auto::AddTime();
    Auto::AddTime();
    std::int64_t target = Auto::targetTime();
    std::string stored = store().getString(Auto::m_TargetTimeID);
    EXPECT_EQ(DateTimeText::parse(stored), target);
    restart();
    EXPECT_EQ(Auto::targetTime(), target);
    EXPECT_TRUE(Auto::active());
    EXPECT_NEAR(Auto::leftTime(), 120, 1);
    // Run out while the game was closed: nothing left, not active.
    restart();
    clock->advanceSeconds(121.0);
    EXPECT_FALSE(Auto::active());
    EXPECT_EQ(Auto::leftTime(), 0);
    // A purchase after that starts from now, not from the old end.
    Auto::AddTime();
    EXPECT_NEAR(Auto::leftTime(), 60, 1);
}

TEST_F(AutoMerge, ADamagedStoredEndReadsAsNoneLeft) {
    store().setString(Auto::m_TargetTimeID, "soon");
    EXPECT_FALSE(Auto::active());
    EXPECT_EQ(Auto::leftTime(), 0);
}

TEST_F(AutoMerge, TheArmedCheckMergesAPairEveryMergeInvokeUntilTheTimeIsUp) {
    saveBoard("0,0,1|0,1,1|1,0,1|1,1,1");
    build();
    ASSERT_EQ(cars(), 4);
    EXPECT_FALSE(menu->m_AutoIsActived);
    // Armed with no time bought: nothing.
    menu->CheckAuto();
    EXPECT_FALSE(menu->m_AutoIsActived);

    Auto::AddTime();
    menu->CheckAuto();
    EXPECT_TRUE(menu->m_AutoIsActived);
    run(1.0f);
    EXPECT_EQ(cars(), 3) << "one merge at once";
    run(Auto::mergeInvoke);
    EXPECT_EQ(cars(), 2) << "and one more a merge interval later";
    // Armed twice is armed once: no second merge at once.
    menu->CheckAuto();
    EXPECT_EQ(cars(), 2);

    // The time runs out: the next check (at most 1.5 s later) disarms it.
    clock->advanceSeconds(70.0);
    run(Auto::mergeInvoke + 0.1f);
    EXPECT_FALSE(menu->m_AutoIsActived);
}

TEST_F(AutoMerge, LeavingForTheDrivingModeStopsItAndComingBackReArmsIt) {
    saveBoard("0,0,1|0,1,1|1,0,1|1,1,1");
    build();
    Auto::AddTime();
    menu->CheckAuto();
    run(0.5f);
    ASSERT_EQ(cars(), 3);
    menu->startGame(true);
    EXPECT_FALSE(menu->m_AutoIsActived);
    run(Auto::mergeInvoke * 3);
    EXPECT_EQ(cars(), 3) << "no merges while away";
    // What the way back does.
    menu->CheckAuto();
    EXPECT_TRUE(menu->m_AutoIsActived);
    run(0.5f);
    EXPECT_EQ(cars(), 2);
    // Hiding the garage screen disarms it too.
    menu->gameObject()->setActive(false);
    EXPECT_FALSE(menu->m_AutoIsActived);
}

} // namespace
} // namespace roadlet::testing
