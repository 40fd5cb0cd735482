// The seven-day sign-in panel over the garage board: its cards and buttons on each day of the cycle,
// the plain and the video reward, the count-down to the next day and what a clock moved does to it.

#include "GarageFixture.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/GameObject.h"
#include "engine/ScreenRectOf.h"
#include "garage/Panel_Signin.h"
#include "garage/SigninDay.h"
#include "garage/SigninPanels.h"
#include "garage/UI_Pointer.h"
#include "garage/UI_SigninCell.h"
#include "garage/ValueManager.h"
#include "platform/ads/FakeHost.h"
#include "ui/UIButton.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

// Drives the sign-in panel through real taps on a built garage board, with a scripted advertising
// host and a clock the tests can move. The fixture installs the host, creates the panel container
// and opens the panel. Each test then compares the cards, buttons and count-down with the player's
// diamonds and the saved day. The saved day index and the saved date of the next gift carry the
// state from one opening to the next, so a test takes a gift, moves the clock and opens the panel
// again.
enum class Video { Watched, Closed, None };

// Adds the advertising root and the sign-in panel container to the garage fixture, with helpers
// that open the panel, tap its buttons and read its state as text.
class SigninPanel : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        prepare();
    }
    // The board, the advertising root over a scripted host, and a panel container with the panel.
    void prepare() {
        // The order matters: the board comes first, then the Loom is reset and the fake host's
        // bridges are put in place, and only then are the advertising objects created. Whatever
        // starts here therefore meets the fake host and not the default bridges.
        build();
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        engine::GameObject::create("PanelContainer")
            ->addComponent<UIPanelContainer>(signinPanelDetails(), PanelShowType::cover);
        frame();
    }
    // The Loom and the bridges are shared by the whole process, so both are put back. Otherwise
    // the next test would start with this test's fake host.
    void TearDown() override {
        GarageTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }

    // The panel opened as the sign-in button opens it, once it has slid in.
    Panel_Signin* open() {
        UIPanelManager::Show<UIPanel>(Panel_Signin::kPanelName);
        run(1.0f);
        return shown();
    }
    // Looks only at the last panel in the shown list. The result is null when nothing is shown and
    // also when the last one is some other panel.
    static Panel_Signin* shown() {
        const std::vector<UIPanelShow>& list = UIPanelManager::m_PanelIsShown();
        return list.empty() ? nullptr : dynamic_cast<Panel_Signin*>(list.back().panel.get());
    }
    // Taps the button where it is drawn; the tips it brought up, a moment later, are kept.
    void press(const UIButton* button) {
        // A failed assertion here leaves only this helper; the calling test goes on. The null
        // check must come first because the next line uses the button.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name() << " is hidden";
        tap(objectPoint(button->gameObject()));
        frame();
        // The tips are copied after one frame, before the longer run that lets the panel finish
        // closing.
        lastTips = tips();
        run(1.0f);
    }
    // "C" today's open card, "G" a taken one, "-" a day to come.
    static std::string cards(const Panel_Signin& panel) {
        std::string out;
        for (const auto& cell : panel.days) {
            out += cell->isCurrent() ? 'C' : cell->isGot() ? 'G' : '-';
        }
        return out;
    }
    static bool buttonsShown(const Panel_Signin& panel) { return panel.getBtnGroup->activeInHierarchy(); }
    static bool countDownShown(const Panel_Signin& panel) {
        return panel.countDownTime->gameObject()->activeInHierarchy() &&
               panel.confirmTip->activeInHierarchy();
    }
    // Takes local time and sets the clock in UTC seconds. The text must be a valid date and time,
    // as the parsed result is used without a check.
    void setLocal(const char* text) { clock->setUtcSeconds(*engine::parseLocalDateTime(text)); }
    // The day counts from zero: reward(0) is the gift of day 1 and reward(6) that of day 7.
    static int reward(int day) {
        return ValueManager::defaultSigninRewards()[static_cast<std::size_t>(day)].num;
    }

    // Shared with the bridges. prepare() makes a new one each time, so events scripted for one
    // case do not reach the next.
    std::shared_ptr<FakeHost> host;
    // Overwritten by each press(), so it holds the tips of the latest tap only.
    std::vector<std::string> lastTips;
};

TEST_F(SigninPanel, AFirstStartShowsDayOneOpenWithTheSevenRewards) {
    // The pointer to the sign-in button is wanted as long as today's gift is untaken; the next
    // test sees it go once the gift is taken.
    EXPECT_TRUE(UI_Pointer::wanted(UI_Pointer::Type::login));
    Panel_Signin* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cards(*panel), "C------");
    EXPECT_TRUE(buttonsShown(*panel));
    EXPECT_FALSE(countDownShown(*panel));
    EXPECT_EQ(panel->normalGetText->text, "GET " + std::to_string(reward(0)));
    EXPECT_EQ(panel->doubleGetText->text, "GET " + std::to_string(2 * reward(0)));
    for (int i = 0; i < Panel_Signin::kDays; ++i) {
        EXPECT_EQ(panel->days[static_cast<std::size_t>(i)]->dayText->text, "DAY " + std::to_string(i + 1));
        EXPECT_EQ(panel->days[static_cast<std::size_t>(i)]->numText->text, std::to_string(reward(i)));
    }
}

TEST_F(SigninPanel, TakingTodaysGiftPaysItAndShowsTheCountDownUntilMidnight) {
    const int diamonds = G::player.diamond();
    Panel_Signin* panel = open();
    press(panel->normalGetBtn.get());
    EXPECT_EQ(G::player.diamond(), diamonds + reward(0));
    EXPECT_EQ(lastTips, std::vector<std::string>{"DIAMOND +" + std::to_string(reward(0))});
    EXPECT_EQ(shown(), nullptr) << "the panel closes";
    // The saved day is the zero-based index of the next gift, so 1 means day 2. The saved date is
    // the midnight at which that gift opens.
    EXPECT_EQ(store().getInt(SigninDay::kCurrentDayKey), 1);
    EXPECT_EQ(store().getString(SigninDay::kDateKey), "2026-12-22 00:00:00");
    EXPECT_FALSE(UI_Pointer::wanted(UI_Pointer::Type::login));

    // Opened again on the same day, the panel shows day 1 as taken, marks no card as current, and
    // has the count-down in place of the buttons.
    panel = open();
    EXPECT_EQ(cards(*panel), "G------");
    EXPECT_FALSE(buttonsShown(*panel));
    EXPECT_TRUE(countDownShown(*panel));
    const std::string text = panel->countDownTime->text;
    EXPECT_EQ(text.substr(0, 3), "13:") << text << ": about 14 hours to midnight after 10:00";
}

TEST_F(SigninPanel, TheVideoDoublesTheGiftOrLeavesThePanelOpenAndUnlocked) {
    struct Case {
        const char* name;
        Video video;
        int paid;
        const char* tip;
    };
    // A null tip marks the case that pays; its expected tip is built from the amount. The other
    // two cases pay nothing and must show their own message.
    const Case cases[] = {
        {"watched to the end", Video::Watched, 2 * reward(0), nullptr},
        {"closed early", Video::Closed, 0, "VIDEO PLAY FAILURE!"},
        {"no video to show", Video::None, 0, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh save and a fresh host, or the gift taken in the first case would
        // leave nothing to take in the second.
        startOver();
        prepare();
        const int diamonds = G::player.diamond();
        Panel_Signin* panel = open();
        // Without this step the host never reports a playable video, which is what the third case
        // relies on.
        if (c.video != Video::None) {
            host->videoPlayable();
            frame();
        }
        // A plain tap is used instead of press(), because press() would run a whole second before
        // the host's video events could be sent.
        tap(objectPoint(panel->doubleGetBtn->gameObject()));
        if (c.video == Video::Watched) {
            host->videoWatched();
        } else if (c.video == Video::Closed) {
            // The video starts and closes without the watched event, so no reward is due.
            host->videoStart();
            host->videoClose();
        }
        // The host's events get two frames to take effect before the tips are read. The further
        // second then gives a paid panel time to close.
        frame();
        frame();
        const std::vector<std::string> shownTips = tips();
        run(1.0f);
        EXPECT_EQ(G::player.diamond(), diamonds + c.paid);
        // Only a video that pays counts towards the daily video task.
        EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, c.paid > 0 ? 1 : 0);
        if (c.tip == nullptr) {
            EXPECT_EQ(shown(), nullptr);
            EXPECT_EQ(shownTips, std::vector<std::string>{"DIAMOND +" + std::to_string(c.paid)});
            EXPECT_EQ(store().getInt(SigninDay::kCurrentDayKey), 1);
        } else {
            // Comparing the pointers shows that the same panel is still open, so it can be read
            // below. It must be unlocked too, or the player could neither try again nor close it.
            ASSERT_EQ(shown(), panel) << "still open";
            EXPECT_FALSE(panel->isLock());
            EXPECT_EQ(shownTips, std::vector<std::string>{c.tip});
            EXPECT_EQ(cards(*panel), "C------") << "nothing taken";
            EXPECT_EQ(store().getInt(SigninDay::kCurrentDayKey), 0);
        }
    }
}

TEST_F(SigninPanel, SevenDaysRoundTheCycleAndADayMissedDoesNotResetIt) {
    // Eight gifts on eight mornings, one more than the cycle holds, so the last must be day 1
    // again. The 25th is left out to show that the position depends on gifts taken and not on
    // dates.
    const char* mornings[] = {"2026-12-22 09:00:00", "2026-12-23 09:00:00", "2026-12-24 09:00:00",
                              "2026-12-26 09:00:00", // a day missed: the next gift is still day 4
                              "2026-12-27 09:00:00", "2026-12-28 09:00:00", "2026-12-29 09:00:00",
                              "2026-12-30 09:00:00"};
    const char* expectedOpen[] = {"C------", "GC-----", "GGC----", "GGGC---",
                                  "GGGGC--", "GGGGGC-", "GGGGGGC", "C------"};
    int diamonds = G::player.diamond();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(mornings[i]);
        setLocal(mornings[i]);
        Panel_Signin* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(cards(*panel), expectedOpen[i]);
        press(panel->normalGetBtn.get());
        // The eighth gift wraps round: 7 % 7 = 0, so it pays the reward of day 1 again.
        diamonds += reward(i % 7);
        EXPECT_EQ(G::player.diamond(), diamonds);
        // Taking day 7 sets the index back to the start, but day 1 is not open until midnight, so
        // no card is marked. The panel is closed again so that the next morning starts with a
        // fresh opening.
        if (i == 6) {
            panel = open();
            EXPECT_EQ(cards(*panel), "-------") << "after day 7, all seven cards wait again";
            EXPECT_TRUE(countDownShown(*panel));
            panel->ClosePanel(nullptr);
            run(1.0f);
        }
    }
    // Eight gifts taken in a cycle of seven leave the index at 8 - 7 = 1.
    EXPECT_EQ(store().getInt(SigninDay::kCurrentDayKey), 1);
}

TEST_F(SigninPanel, ThePanelLeftOpenAcrossMidnightShowsTheNewDayAndNeverANegativeTime) {
    setLocal("2026-12-22 23:59:30");
    Panel_Signin* panel = open();
    press(panel->normalGetBtn.get());
    // Taking the gift let time pass, so the clock is put back to half a minute before midnight for
    // the count-down.
    setLocal("2026-12-22 23:59:30");
    panel = open();
    // A frame with no time step redraws the text without moving on from the moment being checked.
    frame(0.0f);
    EXPECT_EQ(panel->countDownTime->text, "0:0:30");
    std::vector<std::string> seen;
    // Midnight comes about 30 seconds in, so the loop covers the last seconds of the count-down,
    // the change of day and some seconds after it. Every text is kept, because a negative time
    // might show for a single frame only.
    for (int i = 0; i < 45 * 40; ++i) { // 40 s of frames, the clock moving with them
        frame();
        seen.push_back(panel->countDownTime->text);
    }
    for (const std::string& text : seen) {
        EXPECT_EQ(text.find('-'), std::string::npos) << text;
    }
    // The open panel has to change over by itself, with the taken card of day 1 kept and day 2 now
    // open.
    EXPECT_TRUE(buttonsShown(*panel)) << "the new day's gift is open";
    EXPECT_EQ(cards(*panel), "GC-----");
    panel->ClosePanel(nullptr);
    run(1.0f);
    panel = open();
    EXPECT_EQ(cards(*panel), "GC-----") << "and so it is when opened again";
}

TEST_F(SigninPanel, AClockSetBackTwoDaysOpensTodaysGiftAgain) {
    Panel_Signin* panel = open();
    press(panel->normalGetBtn.get());
    panel = open();
    ASSERT_TRUE(countDownShown(*panel));
    // The saved date of the next gift now lies more than two days ahead, longer than any real wait
    // for midnight. The gift opens instead of leaving the player to wait, and the position is
    // kept: day 2 is open, not day 1 again.
    clock->advanceSeconds(-2 * 24 * 3600.0);
    frame();
    EXPECT_TRUE(buttonsShown(*panel));
    EXPECT_EQ(cards(*panel), "GC-----");
}

TEST(SigninCountDown, HoursMinutesAndSecondsInPlainNumbers) {
    // The parts are not padded, so 3661 seconds, which is one hour, one minute and one second,
    // reads "1:1:1". Negative seconds are shown as zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:0:0"}, {30, "0:0:30"}, {61, "0:1:1"}, {3661, "1:1:1"}, {86399, "23:59:59"}, {-5, "0:0:0"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Panel_Signin::CountDownText(seconds), text) << seconds;
    }
}

} // namespace
} // namespace roadlet::testing
