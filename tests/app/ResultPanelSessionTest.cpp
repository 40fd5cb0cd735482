// The driving result panels in the real game, headless, through scripts: the win panel's video
// watched, closed or missing, its get and home buttons; a crash revived by a video and a second
// failure replayed from the finish panel; the revive panel left alone; a time-out revived with
// fifteen seconds; the pause panel. The desktop host answers the videos as `video` tells it, and
// its rating dialog (asked for when the win panel opens) is answered "later".

#include "DrivingLevelSession.h"

#include "PlatformServices.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"

#include "state/G.h"

#include <string>

namespace {

class ResultPanelSession : public roadlet::testing::DrivingLevelSession {
protected:
    // How the desktop host ends videos is kept across games: each test says it before its game
    // starts (the first video is loaded at start-up).
    void
    startOnGarage(roadlet::DesktopHost::VideoOutcome videos = roadlet::DesktopHost::VideoOutcome::Watched) {
        roadlet::app::PlatformServices::answerVideos(videos);
        DrivingLevelSession::startOnGarage();
        // The first video is asked for now, as a phone's ad service has one by the time a level
        // ends: a test starts from a loaded video (or from a refused load, for None), whatever the
        // host thread did at start-up.
        if (roadlet::TarvoVideoAd* video = roadlet::TarvoAds::videoAd()) {
            video->Prepare(true);
        }
    }
};

// Level 1 won by the bot, its rating dialog put off: the win panel is open.
constexpr const char* kWon = R"(
    bot 60
    expect driving.bot.0.outcome == win
    wait 1.5
    dialog later
    wait 0.5
    expect panels.shown.0 == WinPanel
    expect panels.top.locked == false
    expect driving.savedLevel == 1
)";

struct WinCase {
    const char* name;
    const char* script;
    int paid;
};

TEST_F(ResultPanelSession, TheWinPanelPaysForWhatThePlayerChose) {
    startOnGarage();
    const WinCase cases[] = {
        {"video watched", R"(
            video watched
            tap WinVideoButton
            wait 1.5
            expect panels.shown.0 missing
            expect driving.level == 1
            expect driving.prepareToStart == true
            expect driving.hud.touchTutorial == true
        )",
         6},
        {"video closed, then tried again", R"(
            video closed
            tap WinVideoButton
            wait 0.3
            expect panels.tips contains "VIDEO PLAY FAILURE!"
            expect panels.shown.0 == WinPanel
            expect panels.top.locked == false
            video watched
            tap WinVideoButton
            wait 1.5
            expect panels.shown.0 missing
            expect driving.level == 1
        )",
         6},
        {"get", R"(
            tap WinGetButton
            wait 1.5
            expect panels.shown.0 missing
            expect driving.level == 1
            expect driving.prepareToStart == true
        )",
         2},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The diamond the delivery itself paid is in before the panel opens.
        ASSERT_EQ(drive(0, kWon), 0) << runner->lastMessage();
        int before = roadlet::G::player.diamond();
        EXPECT_EQ(runner->runText(c.script), 0) << runner->lastMessage();
        EXPECT_EQ(roadlet::G::player.diamond(), before + c.paid);
        EXPECT_EQ(runner->runText("expect player.diamond == " + std::to_string(before + c.paid)), 0)
            << runner->lastMessage();
    }
}

TEST_F(ResultPanelSession, WithNoVideoToShowTheWinPanelSaysSoAndStillPaysItsTwo) {
    startOnGarage(roadlet::DesktopHost::VideoOutcome::None);
    ASSERT_EQ(drive(0, kWon), 0) << runner->lastMessage();
    int before = roadlet::G::player.diamond();
    EXPECT_EQ(runner->runText(R"(
        tap WinVideoButton
        wait 0.3
        expect panels.tips contains "NO AVAILABLE VIDEOS!"
        expect panels.shown.0 == WinPanel
        expect panels.top.locked == false
        tap WinGetButton
        wait 1.5
        expect panels.shown.0 missing
        expect driving.level == 1
    )"),
              0)
        << runner->lastMessage();
    EXPECT_EQ(roadlet::G::player.diamond(), before + 2);
}

TEST_F(ResultPanelSession, HomeFromTheWinPanelKeepsTheWinAndShowsTheGarage) {
    startOnGarage();
    ASSERT_EQ(drive(0, kWon), 0) << runner->lastMessage();
    int before = roadlet::G::player.diamond();
    EXPECT_EQ(runner->runText(R"(
        tap WinHomeButton
        wait 2.5
        expect scenes.active == MenuScene
        expect driving missing
        expect panels.shown.0 missing
        expect board.cells exists
        expect frame.timeScale == 1
    )"),
              0)
        << runner->lastMessage();
    EXPECT_EQ(roadlet::G::player.diamond(), before);
    EXPECT_EQ(roadlet::G::roadlet.level(), 1);
}

// Level 3's first crossing car, met below top speed by a finger let go too soon (as the outcome
// sessions crash it), then a revive by video: ten seconds more and the race goes on. The second
// failure, a time-out with the finger off, ends on the finish panel, whose replay starts the level
// anew with its revive.
TEST_F(ResultPanelSession, ACrashRevivedByVideoThenASecondFailureReplayedFromTheFinishPanel) {
    startOnGarage();
    EXPECT_EQ(drive(2, R"(
        hold @360,400 6.7
        wait 1.5
        expect driving.outcome == fail
        expect panels.shown.0 == RevivePanel
        expect panels.top.reviveButton == true
        expect panels.top.noThanks == false
        expect driving.timeLeft > 25.5
        expect driving.timeLeft < 26.5
        video watched
        tap ReviveVideoButton
        wait 1.5
        expect panels.shown.0 missing
        expect driving.outcome == unFinish
        expect driving.timeLeft > 34.5
        expect driving.timeLeft < 36.1
        expect driving.countingDown == true
        expect driving.hud.countTime == true
        expect driving.revivesLeft == 0
        hold @360,400 2
        expect driving.outcome == unFinish
        expect driving.distance > 190
        wait 60
        expect driving.outcome == fail
        wait 1.5
        expect panels.shown.0 == FinishPanel
        tap FinishReplayButton
        wait 1.5
        expect panels.shown.0 missing
        expect driving.level == 2
        expect driving.revivesLeft == 1
        expect driving.outcome == unFinish
        expect driving.raceStarted == false
        expect driving.distance == 0
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(ResultPanelSession, TheRevivePanelLeftAloneForTenSecondsReplaysTheLevel) {
    startOnGarage();
    EXPECT_EQ(drive(2, R"(
        hold @360,400 6.7
        wait 1.3
        expect panels.shown.0 == RevivePanel
        expect panels.top.leftTime > 9.5
        wait 4.6
        expect panels.top.noThanks == false
        wait 0.6
        expect panels.top.noThanks == true
        expect panels.top.leftTime < 5
        wait 4.2
        expect panels.shown.0 == RevivePanel
        wait 1.5
        expect panels.shown.0 missing
        expect driving.outcome == unFinish
        expect driving.revivesLeft == 1
        expect driving.raceStarted == false
        expect driving.hud.touchTutorial == true
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(ResultPanelSession, ATimeOutRevivedByVideoLeavesFifteenSeconds) {
    startOnGarage();
    EXPECT_EQ(drive(0, R"(
        tap @360,400
        wait 22
        expect driving.outcome == fail
        wait 1.5
        expect panels.shown.0 == NoTimePanel
        video watched
        tap NoTimeVideoButton
        wait 1.5
        expect panels.shown.0 missing
        expect driving.outcome == unFinish
        expect driving.timeLeft > 13.5
        expect driving.timeLeft < 15
        expect driving.countingDown == true
        expect driving.revivesLeft == 0
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(ResultPanelSession, ThePausePanelFreezesTheRaceAndContinuesOrGoesHome) {
    startOnGarage();
    EXPECT_EQ(drive(0, R"(
        hold @360,400 3
        expect driving.countingDown == true
        panel OptionPanel
        wait 0.5
        expect panels.shown.0 == OptionPanel
        expect frame.timeScale == 0
        expect driving.paused == true
        tap OptionContinueButton
        wait 0.5
        expect panels.shown.0 missing
        expect frame.timeScale == 1
        expect driving.paused == false
        expect driving.outcome == unFinish
        panel OptionPanel
        wait 0.5
        expect frame.timeScale == 0
        tap OptionHomeButton
        wait 2.5
        expect scenes.active == MenuScene
        expect driving missing
        expect frame.timeScale == 1
    )"),
              0)
        << runner->lastMessage();
}

TEST_F(ResultPanelSession, ThePanelCommandOpensOnlyRegisteredPanels) {
    startOnGarage();
    EXPECT_EQ(drive(0, "panel NoSuchPanel"), 2);
    EXPECT_NE(runner->lastMessage().find("no panel is registered as \"NoSuchPanel\""), std::string::npos)
        << runner->lastMessage();
    EXPECT_EQ(drive(0, "panel"), 2);
    EXPECT_NE(runner->lastMessage().find("usage: panel NAME"), std::string::npos) << runner->lastMessage();
}

} // namespace
