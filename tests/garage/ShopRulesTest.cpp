// The pure rules under the garage's list panels: the shop's car offers, the three-bucket list
// order, the task rows' claim markers and the task description texts.

#include "garage/ListStateOrder.h"
#include "garage/ShopEleOffer.h"
#include "garage/TaskDescText.h"
#include "garage/TaskRowLook.h"
#include "state/G.h"

#include <gtest/gtest.h>

namespace roadlet::testing {
namespace {

// Checks four sets of list rules by calling static functions with plain values, so no board, panel
// or fixture is needed. Each test walks a table of inputs with their exact expected results and
// names the failing case in its message. The car offers depend on the level, the best level
// reached and the time since the last video car. The row order and row markers depend on task or
// shop states, and the description text on its arguments.
TEST(ShopEleOffer, TheLevelsNearTheBestCarAreForDiamondsOrLocked) {
    using O = ShopEleOffer;
    // Times are in seconds. A million seconds since the last video car is far past the 300 second
    // wait, so here the offer depends on the levels alone.
    constexpr std::int64_t now = 1'000'000;
    constexpr std::int64_t longAgo = 0;
    struct Case {
        int maxLevel;
        std::vector<O::Offer> levels; // from level 1
    };
    // With best level M, level M - 4 is for a video, M - 3 and M - 2 are for diamonds, and M - 1
    // and above are locked. For M = 10 that gives gold up to 5, a video at 6, diamonds at 7 and 8,
    // and locked from 9. For M = 1 even level 1 is locked.
    const Case cases[] = {
        {10,
         {O::Gold, O::Gold, O::Gold, O::Gold, O::Gold, O::Ad, O::Diamond, O::Diamond, O::Locked, O::Locked,
          O::Locked}},
        {5, {O::Ad, O::Diamond, O::Diamond, O::Locked, O::Locked, O::Locked}},
        {4, {O::Diamond, O::Diamond, O::Locked, O::Locked, O::Locked}},
        {1, {O::Locked, O::Locked}},
        {28, {O::Gold}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            int level = static_cast<int>(i) + 1;
            EXPECT_EQ(O::offerFor(level, c.maxLevel, now, longAgo), c.levels[i])
                << "best " << c.maxLevel << ", level " << level;
        }
    }
    // The row for best level 28 lists level 1 only, so the levels near its top are checked here:
    // 28 - 4 = 24 is the video one.
    EXPECT_EQ(O::offerFor(24, 28, now, longAgo), O::Ad);
    EXPECT_EQ(O::offerFor(26, 28, now, longAgo), O::Diamond);
    EXPECT_EQ(O::offerFor(27, 28, now, longAgo), O::Locked);
}

TEST(ShopEleOffer, TheVideoOfferNeedsMoreThanFiveMinutesSinceTheLastVideoCar) {
    constexpr std::int64_t t = 500'000;
    struct Case {
        std::int64_t now;
        ShopEleOffer::Offer offer;
    };
    // The limit is strict: 300 seconds still gives gold and 301 gives the video. A clock set back
    // an hour makes the difference -3600, which also counts as not yet waited.
    const Case cases[] = {
        {t, ShopEleOffer::Gold},     {t + 299, ShopEleOffer::Gold},  {t + 300, ShopEleOffer::Gold},
        {t + 301, ShopEleOffer::Ad}, {t - 3600, ShopEleOffer::Gold}, // a clock set back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopEleOffer::offerFor(6, 10, c.now, t), c.offer) << c.now - t;
    }
    EXPECT_EQ(ShopEleOffer::offerFor(5, 10, t, t), ShopEleOffer::Gold) << "only level M - 4 is for a video";
}

TEST(ListStateOrder, OnTopNewestFirstThenTheRestThenTheEndBlockInTableOrder) {
    constexpr int top = G::BCBS_Normal;
    constexpr int end = G::BCBS_Bought;
    constexpr int mid = G::BCBS_Lock;
    struct Case {
        const char* name;
        std::vector<std::int32_t> states;
        std::vector<int> order;
    };
    // The result lists row indices in display order. For "all three" the top rows 1 and 4 come out
    // reversed as 4, 1, then the middle rows 2, 5 and the end rows 0, 3 keep their table order. A
    // state equal to neither the top nor the end value goes to the middle, so no row is dropped.
    const Case cases[] = {
        {"empty", {}, {}},
        {"all in the middle", {mid, mid, mid}, {0, 1, 2}},
        {"two on top", {top, mid, top, mid}, {2, 0, 1, 3}},
        {"ended rows last", {end, mid, end, mid}, {1, 3, 0, 2}},
        {"all three", {end, top, mid, end, top, mid}, {4, 1, 2, 5, 0, 3}},
        {"all ended", {end, end}, {0, 1}},
        {"unknown states sort with the middle", {7, end, -1}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListStateOrder::order(c.states, top, end), c.order) << c.name;
    }
    // The task lists: rewards to claim on top, claimed ones last.
    EXPECT_EQ(ListStateOrder::order({G::TFS_Finish, G::TFS_UnFinish, G::TFS_Unclaimed}, G::TFS_Unclaimed,
                                    G::TFS_Finish),
              (std::vector<int>{2, 1, 0}));
}

TEST(TaskRowLook, ClaimLockAndDoneByStateAndProgress) {
    struct Case {
        const char* name;
        TaskRowLook look;
        TaskRowLook expected;
    };
    // The flags are claim, lock, done and changes, in that order. A task under way shows its claim
    // button together with the lock.
    const TaskRowLook underWay{true, true, false, true};
    const TaskRowLook claimable{true, false, false, true};
    const TaskRowLook done{false, false, true, true};
    // For an achievement the second argument tells whether its counter has reached the target. A
    // reached counter makes an unfinished state claimable, while a finished state stays done
    // whatever the counter says.
    const Case cases[] = {
        {"daily under way", TaskRowLook::daily(G::TFS_UnFinish), underWay},
        {"daily reached", TaskRowLook::daily(G::TFS_Unclaimed), claimable},
        {"daily claimed", TaskRowLook::daily(G::TFS_Finish), done},
        {"achievement under way", TaskRowLook::achieve(G::TFS_UnFinish, false), underWay},
        {"achievement past its target, state not updated", TaskRowLook::achieve(G::TFS_UnFinish, true),
         claimable},
        {"achievement reached", TaskRowLook::achieve(G::TFS_Unclaimed, true), claimable},
        {"achievement claimed", TaskRowLook::achieve(G::TFS_Finish, true), done},
        {"achievement claimed, counter short", TaskRowLook::achieve(G::TFS_Finish, false), done},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.look, c.expected) << c.name;
    }
    EXPECT_FALSE(TaskRowLook::achieve(G::TFS_Unclaimed, false).changes)
        << "a reached state with a short counter leaves the row as it is";
}

TEST(TaskDescText, ArgumentsReplaceTheirNumberedPlaces) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* out;
    };
    // A place is filled only when it holds a number that has an argument. It may repeat or come
    // out of order, as "{1}{0}{1}" gives "bab". Everything else in braces, even an unclosed one,
    // is copied unchanged.
    const Case cases[] = {
        {"Merge cars {0} times", {"30"}, "Merge cars 30 times"},
        {"Merge {0} cars of level {1}", {"10", "3"}, "Merge 10 cars of level 3"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"no places", {"1"}, "no places"},
        {"{2} has no argument", {"1"}, "{2} has no argument"},
        {"{x} {} { {0", {"1"}, "{x} {} { {0"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskDescText::format(c.text, c.args), c.out) << c.text;
    }
}

} // namespace
} // namespace roadlet::testing
