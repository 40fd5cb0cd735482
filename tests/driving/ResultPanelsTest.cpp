// The driving result panels over the driving scene of a small test world: each panel opened the
// way the level controller opens it, its buttons pressed on the screen, the rewarded video answered
// by a scripted host.

#include "driving/ResultPanels.h"
#include "DrivingFixture.h"
#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "driving/DrivingHud.h"
#include "driving/FinishPanel.h"
#include "driving/Gloable.h"
#include "driving/NoOilPanel.h"
#include "driving/NoTimePanel.h"
#include "driving/OptionBtn.h"
#include "driving/OptionPanel.h"
#include "driving/RevivePanel.h"
#include "driving/WinPanel.h"
#include "engine/ScreenRectOf.h"
#include "engine/Time.h"
#include "garage/GarageTemplates.h"
#include "garage/UI_TIP.h"
#include "platform/ads/FakeHost.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <memory>
#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

// How the scripted host answers when a panel asks for a video. Watched plays it through, Closed
// starts it and shuts it before the end, and None gives no answer and is not announced as playable
// beforehand either.
enum class Video { Watched, Closed, None };

// Fixture for the panels that end or pause an attempt. A test brings a level to its end, finds the
// opened panel with top(), presses a button with click() and lets answerVideo() play the host's
// part. A test that needs a playable video calls videoReady() before the click, because the panel
// asks for it at the press.
class ResultPanels : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        // Loom is reset and the fake bridges are in place before the first object is created, so
        // that nothing made below can reach the default bridges.
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        build();
        // The pools and the panel container come after build() and before the first failure or
        // win, since opening a panel needs both.
        registerGaragePools();
        engine::GameObject::create("PanelContainer")
            ->addComponent<UIPanelContainer>(resultPanelDetails(), PanelShowType::cover);
        frames(1);
    }
    void TearDown() override {
        // The scene is taken down first, while the fake host is still installed. The default
        // bridges then come back, so that a later test does not talk to this one's host.
        DrivingTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }

    // The top panel, as the given class (null when another or none is on top).
    template <class T>
    static T* top() {
        // Looks at the last entry alone. A panel covered by another one gives null here just as a
        // closed one does.
        const std::vector<UIPanelShow>& shown = UIPanelManager::m_PanelIsShown();
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back().panel.get());
    }
    // A press and release on the button where it is drawn.
    static void click(const UIButton* button) {
        // A failed assertion in this helper leaves the helper and not the test, which goes on with
        // its next line.
        ASSERT_NE(button, nullptr);
        std::optional<engine::Rect> rect = engine::screenRectOf(*button->gameObject());
        ASSERT_TRUE(rect.has_value()) << button->name();
        // The press and the release fall in separate frames, so the button sees a pointer going
        // down and then coming up, and the handler is reached through the input system instead of
        // being called directly.
        engine::Input::pressAt(rect->center());
        frames(1);
        engine::Input::releaseAt(rect->center());
        frames(1);
    }
    // A video asked for by the panel, answered by the host as the case wants.
    void answerVideo(Video video) {
        switch (video) {
        case Video::Watched:
            host->videoWatched();
            break;
        case Video::Closed:
            // The host reports a start and a close with no word of a finished video between them,
            // and that is what tells this case from a watched one.
            host->videoStart();
            host->videoClose();
            break;
        case Video::None:
            break;
        }
        // Two frames let the answer travel back to the panel before the test looks at it.
        frames(2);
    }
    void videoReady(Video video) {
        // For None the host stays silent, so the later click meets a panel with no video to show.
        if (video != Video::None) {
            host->videoPlayable();
            frames(1);
        }
    }
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        std::vector<UI_TIP*> shown;
        // Gathers the tips found under the UI layer. The tests compare the whole list, so a tip
        // left over from an earlier case or shown twice fails them as well.
        UICanvas::Instance()->uiLayer->gameObject()->getComponentsInChildren(shown);
        for (UI_TIP* tip : shown) {
            out.push_back(tip->text->text);
        }
        return out;
    }
    // Started, raced a moment, failed by `tag`; the panel is open a second later.
    void failWith(const char* tag) {
        // Starts afresh, so a loop over cases can call this again once the previous panel has
        // closed.
        startLevel();
        pressRoad();
        seconds(2.5f);
        releaseRoad();
        level().OnGameFail(tag);
        // The wait covers the delay before the panel opens and some of its own countdown, so a
        // test that needs an exact moment reads m_CurrentLeftTime and does not assume ten seconds.
        seconds(1.5f);
    }
    // Frames of real time (the panels' timers run on it) in steps of 0.02 s.
    static void realSeconds(float s) { seconds(s); }

    // Shared with the installed bridges, so the tests can script its answers and count the calls
    // made on it.
    std::shared_ptr<FakeHost> host;
};

TEST_F(ResultPanels, TheRevivePanelShowsTheDeliveryAndDeclinesByItselfAfterTenSeconds) {
    // The storageNum of 4 is what makes four of the five progress cells show below.
    writeTable(R"([{"title": "One", "path": "road", "map": "plain", "countTime": 30, "storageNum": 4}])");
    failWith("Hit");
    auto* panel = top<RevivePanel>();
    ASSERT_NE(panel, nullptr);
    // The attempt's one revive is already taken off when the panel opens. The replay at the end of
    // this test brings it back to 1.
    EXPECT_EQ(level().m_RiviveTimes, 0);
    // Four cells of five shown, none delivered yet; the display-only diamond number.
    int shownCells = 0;
    for (engine::Image* cell : panel->m_ProgressImages) {
        // The bool adds 0 or 1, so the sum is the number of active cells.
        shownCells += cell->gameObject()->activeSelf();
        if (cell->gameObject()->activeSelf()) {
            EXPECT_EQ(cell->sprite, panel->m_ProgressOff);
        }
    }
    EXPECT_EQ(shownCells, 4);
    EXPECT_EQ(panel->m_GetDiamondText->text, "300");
    EXPECT_TRUE(panel->m_StartCount);
    float leftAtOpen = panel->m_CurrentLeftTime;
    // The countdown starts at 10 and failWith() waits 1.5 s after the failure, so at least 8.5 s
    // must be left even had the panel opened at once. Less than 10 shows that it is running.
    EXPECT_GT(leftAtOpen, 8.5f);
    EXPECT_LT(leftAtOpen, 10.0f);

    struct Moment {
        float left;
        bool noThanks;
    };
    // The first two moments lie on either side of 5 s left, where the no-thanks button appears:
    // hidden at 5.2, shown at 4.9. The third checks that the panel is still open just before the
    // end.
    for (const Moment& m : {Moment{5.2f, false}, Moment{4.9f, true}, Moment{0.2f, true}}) {
        // Runs for the difference to the present reading, so rounding does not add up: from about
        // 5.2 s left, the step to 4.9 runs about 0.3 s.
        realSeconds(panel->m_CurrentLeftTime - m.left);
        EXPECT_EQ(panel->noThanksShowing(), m.noThanks) << m.left << " s left";
        // The bar shows the share of the ten seconds still left, so 4.9 s left reads 0.49.
        EXPECT_NEAR(panel->m_WaitProgress->value(), panel->m_CurrentLeftTime / 10.0f, 1e-4f);
        EXPECT_EQ(top<RevivePanel>(), panel);
    }
    EXPECT_EQ(panel->transform()->localScale().x, 1.0f);
    // About 0.2 s were left, so this runs past zero and the panel has to close without a press.
    realSeconds(0.5f);
    EXPECT_EQ(top<RevivePanel>(), nullptr) << "closed once the time was up";
    // Running out of time sets the same flag as a press on no thanks. The flags are read after the
    // panel has left the shown list, so the panel object must outlive its closing.
    EXPECT_TRUE(panel->m_NoThanksTag);
    EXPECT_FALSE(panel->m_ReviveTag);
    frames(5);
    // Replayed: a fresh attempt with its revive back.
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    EXPECT_EQ(level().m_RiviveTimes, 1);
    EXPECT_FALSE(level().m_StartRace);
    EXPECT_FLOAT_EQ(player().m_DistanceTravelled, 0.0f);
}

TEST_F(ResultPanels, AFailedVideoLeavesTheRevivePanelOpenAndItsTimerGoesOnFromWhereItWas) {
    struct Case {
        const char* name;
        Video video;
        const char* tip;
    };
    for (const Case& c : {Case{"closed early", Video::Closed, "VIDEO PLAY FAILURE!"},
                          Case{"none to show", Video::None, "NO AVAILABLE VIDEOS!"}}) {
        SCOPED_TRACE(c.name);
        // Each case fails a new attempt. The revive has to be back by then, or the finish panel
        // would open in place of the revive panel.
        failWith("Hit");
        videoReady(c.video);
        auto* panel = top<RevivePanel>();
        ASSERT_NE(panel, nullptr);
        // Runs the timer down to 3 s, far enough from 10 for a restarted countdown to be told from
        // a continued one.
        realSeconds(panel->m_CurrentLeftTime - 3.0f);
        float before = level().m_CountTime;
        click(panel->m_RiviveBtn);
        answerVideo(c.video);
        EXPECT_EQ(top<RevivePanel>(), panel);
        // The lock taken for the video must be released on failure, or the panel's buttons would
        // stay dead.
        EXPECT_FALSE(panel->isLock());
        EXPECT_TRUE(panel->m_StartCount);
        // The margin takes in the few frames that the click and the answer run while the timer is
        // going.
        EXPECT_NEAR(panel->m_CurrentLeftTime, 3.0f, 0.15f) << "the timer did not start again from 10";
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::fail);
        // The race clock is compared with its value before the click, so a failed video must not
        // grant the time of a revive.
        EXPECT_FLOAT_EQ(level().m_CountTime, before);
        // And it can be tried again: the button answers.
        host->clear();
        click(panel->m_RiviveBtn);
        // The button may play a video or ask for one to be loaded. The sum accepts either, but one
        // press must lead to exactly one call.
        EXPECT_EQ(host->count("Video.PlayAd()") + host->count("Video.Load()"), 1);
        answerVideo(c.video);
        // About 3 s were left, so these 4 s let the panel decline by itself. The attempt is then
        // replayed with its revive, and the next case starts with no panel open.
        realSeconds(4.0f);
        frames(5);
    }
}

TEST_F(ResultPanels, AWatchedVideoRevivesWithTheTimeItsPanelGives) {
    struct Case {
        const char* name;
        const char* tag;
        bool crash;
    };
    for (const Case& c : {Case{"crash", "Hit", true}, Case{"time-out", "CountTimeZero", false}}) {
        SCOPED_TRACE(c.name);
        failWith(c.tag);
        videoReady(Video::Watched);
        // The two panels share the ReviveCountdownPanel base. The cast on one side gives the
        // conditional a common type, and the other side converts by itself.
        ReviveCountdownPanel* panel =
            c.crash ? static_cast<ReviveCountdownPanel*>(top<RevivePanel>()) : top<NoTimePanel>();
        ASSERT_NE(panel, nullptr);
        float before = level().m_CountTime;
        // Fresh task entries for each case, so the count of 1 below can come from this case's
        // video alone.
        G::taskDailyStateArr.assign(3, G::TaskDaily{});
        click(panel->m_RiviveBtn);
        // Checked between the click and the answer, while the panel is waiting for the host.
        EXPECT_TRUE(panel->isLock()) << "locked while the video plays";
        EXPECT_FALSE(panel->m_StartCount) << "no decision time passes while the video plays";
        answerVideo(Video::Watched);
        EXPECT_TRUE(panel->m_ReviveTag);
        EXPECT_EQ(G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum, 1)
            << "a video for the daily task";
        seconds(0.4f);
        EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
        EXPECT_EQ(level().m_State, LevelState::run);
        EXPECT_TRUE(level().m_StartCountTime);
        EXPECT_TRUE(Gloable::hasRevived);
        EXPECT_TRUE(DrivingHud::shown().countTimeVisible);
        // A crash adds ten seconds to what was left, so 18 s would become 28. A time-out gives 15
        // whatever the clock said before.
        float expected = c.crash ? before + 10.0f : 15.0f;
        // The clock has been running again since the revive, and the margin covers the 0.4 s spent
        // above.
        EXPECT_NEAR(level().m_CountTime, expected, 0.5f);
        EXPECT_FALSE(DrivingHud::shown().tutorialHandVisible);
        // The label shown white again turns red once half of the ten seconds after a revive are gone.
        EXPECT_FALSE(DrivingHud::shown().countTimeRed);
        // Runs the race clock down to 5.2 s, still white. The 0.4 s after that bring it to about
        // 4.8 s, past the limit of five.
        seconds(level().m_CountTime - 5.2f);
        EXPECT_FALSE(DrivingHud::shown().countTimeRed);
        seconds(0.4f);
        EXPECT_TRUE(DrivingHud::shown().countTimeRed);
        // The second failure of the attempt ends it on the finish panel.
        level().OnGameFail("Hit");
        seconds(1.5f);
        // The attempt's revive is spent, so a crash that would have offered one before now leads
        // straight to the finish panel.
        EXPECT_NE(top<FinishPanel>(), nullptr);
        click(top<FinishPanel>()->m_ReplayBtn);
        frames(20);
        // The replay gives the revive back, and the next case depends on it.
        EXPECT_EQ(level().m_RiviveTimes, 1);
        EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    }
}

TEST_F(ResultPanels, DecliningTheNoTimePanelReplaysAndPointsAtTheGarage) {
    failWith("CountTimeZero");
    auto* panel = top<NoTimePanel>();
    ASSERT_NE(panel, nullptr);
    // Goes below 5 s left, since the no-thanks button is not shown before that and could not be
    // pressed.
    realSeconds(panel->m_CurrentLeftTime - 4.5f);
    ASSERT_TRUE(panel->noThanksShowing());
    click(panel->m_NoThanksBtn);
    EXPECT_TRUE(panel->m_NoThanksTag);
    // The hand shows after declining a time-out. After a revive, in the test above, it must stay
    // hidden.
    EXPECT_TRUE(DrivingHud::shown().tutorialHandVisible);
    frames(30);
    EXPECT_EQ(top<NoTimePanel>(), nullptr);
    EXPECT_EQ(level().m_RiviveTimes, 1);
    EXPECT_FALSE(level().m_StartRace);
    // Declining starts a new attempt, so the mark of a revived one must not be set.
    EXPECT_FALSE(Gloable::hasRevived);
}

TEST_F(ResultPanels, TheWinPanelPaysTwoDiamondsOrSixForAVideoAndNothingWhenTheVideoFails) {
    // One way of answering the panel: the button pressed, the diamonds it pays, whether it closes
    // the panel, and the tip shown, which is null where the panel closes.
    struct Case {
        const char* name;
        bool viaVideo;
        Video video;
        int paid;
        bool closes;
        const char* tip;
    };
    const Case cases[] = {
        {"get", false, Video::None, 2, true, nullptr},
        {"video watched", true, Video::Watched, 6, true, nullptr},
        {"video closed early", true, Video::Closed, 0, false, "VIDEO PLAY FAILURE!"},
        {"no video", true, Video::None, 0, false, "NO AVAILABLE VIDEOS!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to level 0 in each case, because a win saves the next level and the labels below
        // expect LEVEL 1.
        G::roadlet.setLevel(0);
        startLevel();
        level().OnGameWin();
        frames(20);
        auto* panel = top<WinPanel>();
        ASSERT_NE(panel, nullptr);
        // Its labels, written at open start.
        EXPECT_EQ(panel->m_TitleText->text, "LEVEL 1");
        EXPECT_EQ(panel->m_LevelText->text, "WIN");
        EXPECT_EQ(panel->m_GetText->text, "  2");
        EXPECT_EQ(panel->m_MultiTimesText->text, "GET x3");
        EXPECT_EQ(panel->m_GoldText->text, ToolUtils::formatBigIntger(G::player.gold()));
        EXPECT_EQ(panel->m_DiamondText->text, std::to_string(G::player.diamond()));
        EXPECT_EQ(G::roadlet.level(), 1) << "the win is saved before the panel is answered";
        videoReady(c.video);
        // Read just before the click, so the difference is what the button paid and nothing that
        // came with the win.
        int before = G::player.diamond();
        click(c.viaVideo ? panel->m_MultiBtn : panel->m_GetBtn);
        if (c.viaVideo) {
            answerVideo(c.video);
        }
        // The plain button pays 2 and the video three times that, 6. A failed video leaves the
        // number as it was.
        EXPECT_EQ(G::player.diamond(), before + c.paid);
        // The tip is read in this branch alone: the cases that close carry a null one, which must
        // not be turned into a string.
        if (!c.closes) {
            EXPECT_EQ(top<WinPanel>(), panel);
            EXPECT_FALSE(panel->isLock());
            EXPECT_EQ(tips(), std::vector<std::string>{c.tip});
            // Nothing more is paid by clicking again while a tip shows: the get button still works.
            click(panel->m_GetBtn);
            // The failed video has paid nothing and used nothing up, so the plain reward of 2 is
            // still due, and taking it closes the panel as in the first case.
            EXPECT_EQ(G::player.diamond(), before + 2);
        }
        frames(20);
        // Closed with the flag set: the next level (the saved one) is prepared.
        EXPECT_EQ(top<WinPanel>(), nullptr);
        EXPECT_EQ(level().level(), 1);
        EXPECT_TRUE(game->prepareToStart);
    }
}

TEST_F(ResultPanels, TheOptionButtonPausesTheRaceUntilTheOptionPanelContinues) {
    // The button as the HUD makes it: a picture with a button and the option component.
    engine::GameObject* pause = engine::GameObject::createUI("OptionButton", UICanvas::Instance()->uiLayer);
    // The button needs a real place and size, because click() presses at the centre of its
    // rectangle on the screen.
    pause->rectTransform()->setAnchoredPosition({300, 560});
    pause->rectTransform()->setSizeDelta({88, 88});
    pause->addComponent<engine::Image>();
    pause->addComponent<UIButton>();
    pause->addComponent<OptionBtn>();
    ASSERT_EQ(OptionBtn::Instance, pause->getComponent<OptionBtn>());
    startLevel();
    EXPECT_FALSE(pause->activeSelf()) << "hidden when the attempt is prepared";
    pressRoad();
    seconds(3.0f);
    releaseRoad();
    // Starting the level has hidden the button, so it is brought back through the HUD before it
    // can be pressed.
    DrivingHud::setOptionButtonVisible(true);
    UIButton* button = OptionBtn::Instance->gameObject()->getComponent<UIButton>();
    click(button);
    auto* panel = top<OptionPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(game->pause());
    // The time scale is 0 now, so the closing of the panel further down has to work without game
    // time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    float left = level().m_CountTime;
    // Frames go on for two seconds, yet the race clock must not move.
    realSeconds(2.0f);
    EXPECT_FLOAT_EQ(level().m_CountTime, left) << "no game time passes while paused";
    click(panel->m_ContinueBtn);
    frames(20);
    EXPECT_EQ(top<OptionPanel>(), nullptr);
    EXPECT_FALSE(game->pause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The clock is below the value it held during the pause, so the same attempt goes on and was
    // not started again.
    EXPECT_LT(level().m_CountTime, left);
    // Every attempt's start and first touch hide the button again.
    startLevel();
    EXPECT_FALSE(OptionBtn::Instance->gameObject()->activeSelf());
}

TEST_F(ResultPanels, TheOutOfGasPanelNamesTheLevelAndRevivesForNothing) {
    writeTable(R"([{"title": "Uphill", "tip": "Mind the fuel", "path": "road", "map": "plain",
                    "countTime": 30, "storageNum": 2}])");
    failWith("NoOil");
    auto* panel = top<NoOilPanel>();
    ASSERT_NE(panel, nullptr);
    // The title and the tip of the level's table entry are joined with a space.
    EXPECT_EQ(panel->m_TitleText->text, "Uphill Mind the fuel");
    float left = level().m_CountTime;
    // The same kind of button as on the other revive panels, but here it acts at once: no video is
    // made ready and no answer is given.
    click(panel->m_RiviveBtn);
    frames(20);
    EXPECT_EQ(level().m_LevelFinishState, LevelFinishState::unFinish);
    EXPECT_FLOAT_EQ(level().m_CountTime, left) << "no time is added";
    EXPECT_EQ(host->count("Video.PlayAd()"), 0);
}

TEST_F(ResultPanels, TheFinishPanelShowsTheGoldInFullAndTheLevelNumber) {
    // Thirty digits do not fit in 64 bits, so the label has to be written from the big integer
    // itself. The win panel shortens its gold with formatBigIntger, while this one must show each
    // digit.
    G::player.setGold(BigInteger("123456789012345678901234567890"));
    G::roadlet.setLevel(0);
    failWith("Hit");
    // Revives on the level directly and leaves the open revive panel unanswered. With the revive
    // used up, the second failure opens the finish panel.
    level().OnRevive();
    level().OnGameFail("Hit");
    seconds(1.5f);
    auto* panel = top<FinishPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_GoldText->text, "123456789012345678901234567890");
    EXPECT_EQ(panel->m_DiamondText->text, std::to_string(G::player.diamond()));
    // Levels count from 0 inside and from 1 on the screen.
    EXPECT_EQ(panel->m_TitleText->text, "LEVEL 1");
    EXPECT_EQ(panel->m_LevelText->text, "");
}

} // namespace
} // namespace roadlet::testing
