// The seven-day sign-in played through the playtest runner as QA would: a week of mornings with the
// calendar moved by `clock`, the gift taken plainly and for a video, a day missed, the cycle round
// to day 1 again, and the save kept over a restart.

#include "GameSession.h"
#include "garage/ValueManager.h"
#include "state/G.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

using roadlet::G;
using roadlet::ValueManager;

class SigninSession : public roadlet::testing::GameSession {
protected:
    void SetUp() override {
        startGame("MenuScene", 11);
        goToGarage();
        // The guide's veil lets nothing but its own steps through: buy a car, merge the two (and take
        // the new car the merge shows).
        ASSERT_EQ(
            runner->runText("tap BuyButton\ndrag cell:0,0 cell:0,1\nwait 1\nexpect board.guideStep == -1\n"
                            "expect panels.shown.0 == unlockElePanel\ntap ClaimCar\nwait 1\n"
                            "expect panels.shown.0 missing\n"),
            0)
            << runner->lastMessage();
    }
    static int reward(int day) {
        return ValueManager::defaultSigninRewards()[static_cast<std::size_t>(day)].num;
    }
    // Runs the lines; the diamonds must then be `diamonds`.
    void play(const std::string& lines, int diamonds) {
        ASSERT_EQ(runner->runText(lines + "\nexpect player.diamond == " + std::to_string(diamonds) + "\n"), 0)
            << runner->lastMessage();
    }
};

constexpr const char* kOpen = "tap SigninButton\nwait 1\n";
constexpr const char* kTake = "tap SigninGetButton\nwait 1\n";

TEST_F(SigninSession, AWeekOfMorningsRoundTheCycle) {
    int diamonds = G::player.diamond();
    play(std::string(kOpen) + "screenshot signin-day1\ntap SigninGetButton\nframes 2\n" +
             "expect panels.tips contains \"DIAMOND +" + std::to_string(reward(0)) + "\"\nwait 1\n",
         diamonds += reward(0));
    // Taken: a second look shows the count-down and no buttons to take it again.
    play(std::string(kOpen) + "screenshot signin-taken\nexpect panels.top.name == signInPanel\n" +
             "tap SigninCloseButton\nwait 1\nexpect panels.shown.0 missing\n",
         diamonds);
    const char* mornings[] = {"2026-12-23 09:00:00", "2026-12-24 09:00:00", "2026-12-26 09:00:00",
                              "2026-12-27 09:00:00", "2026-12-28 09:00:00", "2026-12-29 09:00:00",
                              "2026-12-30 09:00:00"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(mornings[i]);
        std::string lines = std::string("clock \"") + mornings[i] + "\"\nwait 1\n" + kOpen;
        if (i == 5) {
            lines += "screenshot signin-day7\n";
        }
        // Day 2 .. day 7 (a day missed on the 25th changes nothing), then day 1 again.
        play(lines + kTake, diamonds += reward((i + 1) % 7));
    }
    play("restart\n" + std::string(kHomeToGarage) + kOpen + "screenshot signin-after-restart\n", diamonds);
    for (const char* shot : {"signin-day1", "signin-taken", "signin-day7", "signin-after-restart"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / "out" / (std::string(shot) + ".png"))) << shot;
    }
}

TEST_F(SigninSession, TheVideoDoublesTodaysGiftOnlyWhenWatched) {
    struct Case {
        const char* video;
        int paid;
        const char* tip;
    };
    const Case cases[] = {
        {"none", 0, "NO AVAILABLE VIDEOS!"},
        {"closed", 0, "VIDEO PLAY FAILURE!"},
        {"watched", 2 * reward(0), nullptr},
    };
    int diamonds = G::player.diamond();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video);
        // The host answers loads by the outcome asked for; the game retries a failed load within
        // 3 s, and the way home from the driving level takes that long.
        ASSERT_EQ(runner->runText(std::string("restart\nvideo ") + c.video + kHomeToGarage), 0)
            << runner->lastMessage();
        std::string lines = std::string(kOpen) + "tap SigninDoubleButton\n";
        if (c.tip != nullptr && std::string(c.video) == "none") {
            // Told at once (the tips rise and go within a second).
            lines += std::string("frames 2\nexpect panels.tips contains \"") + c.tip + "\"\n";
        }
        lines += "wait 1\n";
        if (c.tip != nullptr) {
            // Nothing paid; the panel stays, unlocked, with today's gift still to take.
            lines += "expect panels.top.name == signInPanel\nexpect panels.top.locked == false\n"
                     "tap SigninCloseButton\nwait 1\n";
        }
        play(lines, diamonds += c.paid);
    }
    EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, 1);
}

} // namespace
