/*
 * Follows a video request from Show to its single outcome, and the loading and retrying around it.
 * Most tests make a video playable, request it, play host answers and step a frame, after which an
 * Outcome holds what the caller heard. A request ends as success true or false, or as no fill, and
 * answers that come later must not reach the caller. Beside that runs a reload countdown of 3 s
 * with a budget of five retries, which a playable report refills. The video also counts as shown
 * for 2 s after a completed one has closed, which is why isShow and lastPlayTime are checked
 * together.
 */
#include "ads/TarvoVideoAd.h"
#include "AdsFixture.h"
#include "ads/AnalyticsSink.h"
#include "ads/TarvoInterstitialAd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

// What a caller of Show saw.
struct Outcome {
    // A list rather than a flag, so that a callback called twice, or with both values, is seen.
    std::vector<bool> success;
    int notFill = 0;
    std::vector<bool> clicked;
};

class VideoTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        makeRoot();
        video = TarvoAds::videoAd();
        // Start-up already asked for one load; the counts below begin after it.
        host->clear();
    }
    // The callbacks keep a reference to `seen`, so it has to outlive any answer or time-out that
    // can still arrive. Without withClick the click callback is passed empty, which Show has to
    // accept.
    void request(Outcome& seen, bool withClick = false) {
        TarvoVideoAd::ClickVideo click;
        if (withClick) {
            click = [&seen](bool c) { seen.clicked.push_back(c); };
        }
        video->Show([&seen](bool ok) { seen.success.push_back(ok); }, [&seen] { ++seen.notFill; }, click);
    }
    // A playable video, then a request for it.
    void requestPlayable(Outcome& seen, bool withClick = false) {
        host->videoPlayable();
        frame();
        request(seen, withClick);
    }
    TarvoVideoAd* video = nullptr;
};

TEST_F(VideoTest, NothingPlayableCallsNotFillOnceAtOnceAndStartsALoad) {
    Outcome seen;
    request(seen);
    EXPECT_EQ(seen.notFill, 1);
    EXPECT_TRUE(seen.success.empty());
    // The refused request itself starts the load, so a later request has a chance to find a video.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Video.Load()"}));
    // Nothing more reaches the caller later, not even the time-out.
    advance(2 * TarvoVideoAd::kRequestTimeOut);
    EXPECT_EQ(seen.notFill, 1);
    EXPECT_TRUE(seen.success.empty());
    EXPECT_FALSE(video->isShow());
}

struct AnswerCase {
    const char* name;
    // Run between the request and the next frame, so several answers can be waiting together when
    // their callbacks run.
    std::function<void(FakeHost&)> answers;
    std::vector<bool> success;
    int notFill;
    // isShow right after the answers arrived.
    bool showingAfter;
};

class VideoAnswers : public VideoTest, public ::testing::WithParamInterface<AnswerCase> {};

// Whatever the host sends, the caller hears exactly one outcome.
TEST_P(VideoAnswers, EndTheRequestInExactlyOneOutcome) {
    // The outcome is checked twice: one frame after the answers, and again once the time-out has
    // passed, when a request left open would report a second one.
    const AnswerCase& c = GetParam();
    Outcome seen;
    requestPlayable(seen);
    EXPECT_EQ(host->count("Video.PlayAd()"), 1);
    c.answers(*host);
    frame();
    EXPECT_EQ(seen.success, c.success);
    EXPECT_EQ(seen.notFill, c.notFill);
    // A video watched to the end still counts as shown here because of the wait after it; one
    // closed early or failed does not.
    EXPECT_EQ(video->isShow(), c.showingAfter);
    advance(TarvoVideoAd::kRequestTimeOut + 1.0);
    EXPECT_EQ(seen.success, c.success) << "late answers or the time-out reached the caller";
    EXPECT_EQ(seen.notFill, c.notFill);
}

INSTANTIATE_TEST_SUITE_P(
    Host, VideoAnswers,
    ::testing::Values(AnswerCase{"WatchedToTheEnd", [](FakeHost& h) { h.videoWatched(); }, {true}, 0, true},
                      AnswerCase{"ClosedEarly",
                                 [](FakeHost& h) {
                                     // A close without a completion before it means the viewer
                                     // left early, which is success false and not a no-fill.
                                     h.videoStart();
                                     h.videoClose();
                                 },
                                 {false},
                                 0,
                                 false},
                      AnswerCase{"ErrorBeforeStart", [](FakeHost& h) { h.videoError(1001); }, {}, 1, false},
                      AnswerCase{"ErrorDuringPlaybackThenClose",
                                 [](FakeHost& h) {
                                     h.videoStart();
                                     // The error ends the request as no fill, so the close that
                                     // follows must not add a success(false).
                                     h.videoError(3000);
                                     h.videoClose();
                                 },
                                 {},
                                 1,
                                 false},
                      AnswerCase{"ErrorAfterCompletion",
                                 [](FakeHost& h) {
                                     h.videoWatched();
                                     // The request was already answered by the completed video, so
                                     // this error must not turn up as a no-fill.
                                     h.videoError(1001);
                                 },
                                 {true},
                                 0,
                                 true},
                      AnswerCase{"ClosedTwice",
                                 [](FakeHost& h) {
                                     h.videoWatched();
                                     h.videoClose();
                                 },
                                 {true},
                                 0,
                                 true}),
    [](const ::testing::TestParamInfo<AnswerCase>& tested) { return std::string(tested.param.name); });

TEST_F(VideoTest, ACompletedVideoCountsAsShownForTheWaitAfterItClosed) {
    Outcome seen;
    requestPlayable(seen);
    host->videoStart();
    frame();
    EXPECT_TRUE(video->isShow());
    host->videoCompleted();
    host->videoClose();
    frame();
    // Taken in the frame that handled the close. From here 1.875 s is still inside the wait and
    // one more frame reaches 2 s, where the video no longer counts as shown.
    const double closedAt = video->lastPlayTime;
    EXPECT_GT(closedAt, 0.0);
    advance(1.875);
    EXPECT_TRUE(video->isShow());
    frame(); // 2 s after the close
    EXPECT_FALSE(video->isShow());
}

// The wait after a video follows completed ones alone, so an early close keeps the old time and
// isShow drops straight away.
TEST_F(VideoTest, AVideoClosedEarlyLeavesTheLastPlayTimeAlone) {
    Outcome watched;
    requestPlayable(watched);
    host->videoWatched();
    frame();
    const double firstClose = video->lastPlayTime;
    // Moves the clock on, so that a wrongly updated lastPlayTime would differ from firstClose.
    advance(5.0);
    Outcome early;
    requestPlayable(early);
    host->videoStart();
    host->videoClose();
    frame();
    EXPECT_EQ(early.success, std::vector<bool>{false});
    EXPECT_EQ(video->lastPlayTime, firstClose);
    EXPECT_FALSE(video->isShow());
}

TEST_F(VideoTest, ClicksReachTheClickCallbackAfterSuccessAndTheAttributionSink) {
    // Writes an event as kind and ID, so that one string shows both where it was sent and which
    // event it was.
    struct Sink : AnalyticsSink {
        std::vector<std::string> names;
        void write(const AnalyticsEvent& e) override {
            names.push_back(std::string(toString(e.kind)) + ":" + e.eventID);
        }
    };
    auto sink = std::make_shared<Sink>();
    AnalyticsSink::use(sink);
    std::vector<std::string> order;
    host->videoPlayable();
    frame();
    video->Show([&](bool ok) { order.push_back(ok ? "success(true)" : "success(false)"); },
                [&] { order.push_back("notFill"); },
                [&](bool clicked) { order.push_back(clicked ? "click(true)" : "click(false)"); });
    host->videoStart();
    // The host reports the click before the completion, yet the caller hears of it after the
    // success: the click is kept until the outcome is known.
    host->videoClick();
    host->videoCompleted();
    host->videoClose();
    frame();
    EXPECT_EQ(order, (std::vector<std::string>{"success(true)", "click(true)"}));
    EXPECT_EQ(sink->names, std::vector<std::string>{"attribution:ClickVideoAd"});
    EXPECT_TRUE(video->clickedVideo);
}

// The first showing ends with completed and clicked both set. If Show did not reset them, the
// early close of the second would report true for both; the click callback is called with false
// when nobody clicked.
TEST_F(VideoTest, ANewRequestClearsWhatTheLastShowingReported) {
    Outcome first;
    requestPlayable(first, true);
    host->videoStart();
    host->videoClick();
    host->videoCompleted();
    host->videoClose();
    frame();
    Outcome second;
    requestPlayable(second, true);
    host->videoStart();
    host->videoClose();
    frame();
    EXPECT_EQ(second.success, std::vector<bool>{false});
    EXPECT_EQ(second.clicked, std::vector<bool>{false});
}

TEST_F(VideoTest, ARequestWithNoAnswerEndsAsNoFillAfterTheTimeOut) {
    Outcome seen;
    requestPlayable(seen);
    // No start was reported, so the timer keeps running. It is one frame short of the limit here,
    // and the next frame reaches it.
    advance(TarvoVideoAd::kRequestTimeOut - kFrame);
    EXPECT_EQ(seen.notFill, 0);
    frame();
    EXPECT_EQ(seen.notFill, 1);
    // The host wakes up after all: the request is over.
    host->videoWatched();
    frame();
    EXPECT_TRUE(seen.success.empty());
    EXPECT_EQ(seen.notFill, 1);
}

TEST_F(VideoTest, AStartedVideoMayPlayLongerThanTheTimeOut) {
    Outcome seen;
    requestPlayable(seen);
    // The start report ends the time-out. Without that, a long video would be reported as no fill
    // while it plays.
    host->videoStart();
    frame();
    advance(2 * TarvoVideoAd::kRequestTimeOut);
    EXPECT_EQ(seen.notFill, 0);
    host->videoCompleted();
    host->videoClose();
    frame();
    EXPECT_EQ(seen.success, std::vector<bool>{true});
}

TEST_F(VideoTest, ARequestReplacedBeforeItsAnswerEndsAsNoFill) {
    Outcome first;
    requestPlayable(first);
    Outcome second;
    // Only one request can be open, so the new one closes the old as no fill before it takes its
    // place. The host's answer then belongs to the second.
    requestPlayable(second); // the host made another video playable meanwhile
    EXPECT_EQ(first.notFill, 1);
    host->videoWatched();
    frame();
    EXPECT_TRUE(first.success.empty());
    EXPECT_EQ(second.success, std::vector<bool>{true});
}

TEST_F(VideoTest, FailedLoadsAreRetriedEvery3SecondsAtMost5Times) {
    host->videoError(1001);
    frame(); // the countdown starts in this frame and counts it
    advance(3.0 - 2 * kFrame);
    EXPECT_EQ(host->count("Video.Load()"), 0);
    frame();
    EXPECT_EQ(host->count("Video.Load()"), 1);
    // One of the five retries is spent, so ten more failures bring four loads and then leave the
    // countdown off.
    for (int i = 0; i < 10; ++i) {
        host->videoError(1001);
        frame();
        advance(3.0);
    }
    EXPECT_EQ(host->count("Video.Load()"), 5);
    EXPECT_EQ(video->currentPreLoadLimitTime, 0);
    EXPECT_FALSE(video->startPreload);
}

// Six failures use up the five retries, so the sixth load at the end can come only from the budget
// that the playable report restored.
TEST_F(VideoTest, APlayableReportRefillsTheRetryBudget) {
    for (int i = 0; i < 6; ++i) {
        host->videoError(1001);
        frame();
        advance(3.0);
    }
    ASSERT_EQ(host->count("Video.Load()"), 5);
    Outcome seen;
    requestPlayable(seen);
    EXPECT_EQ(video->currentPreLoadLimitTime, 5);
    host->videoError(1001); // the video fails on its way to the screen
    frame();
    advance(3.0);
    EXPECT_EQ(seen.notFill, 1);
    EXPECT_EQ(host->count("Video.Load()"), 6);
}

TEST_F(VideoTest, ACompletedVideoIsFollowedByOneReload3SecondsAfterItClosed) {
    Outcome seen;
    requestPlayable(seen);
    host->videoWatched();
    frame();
    // The frame that handled the close counts as the first 0.125 s; with 2.75 s more the countdown
    // stands at 2.875 s.
    advance(3.0 - 2 * kFrame);
    EXPECT_EQ(host->count("Video.Load()"), 0);
    frame();
    EXPECT_EQ(host->count("Video.Load()"), 1);
    // The reload fails: that was the one retry.
    host->videoError(1001);
    frame();
    // Long enough for several 3 s countdowns, so a second retry could not go unnoticed.
    advance(20.0);
    EXPECT_EQ(host->count("Video.Load()"), 1);
}

TEST_F(VideoTest, AVideoClosedEarlyTriggersNoReload) {
    Outcome seen;
    requestPlayable(seen);
    host->videoStart();
    host->videoClose();
    frame();
    advance(20.0);
    EXPECT_EQ(host->count("Video.Load()"), 0);
}

using VideoSettings = AdsFixture;

TEST_F(VideoSettings, WithoutPreloadAFailedLoadIsNotRetried) {
    // Uses the plain fixture, since VideoTest would already have built a root with the default
    // settings.
    makeRoot([](TarvoAds& ads) { ads.videoADUsePreload = false; });
    host->clear();
    host->videoError(1001);
    frame();
    advance(10.0);
    EXPECT_EQ(host->count("Video.Load()"), 0);
}

TEST_F(VideoTest, IsReadyWantsAPlayableVideoAndNoInterstitialOnScreen) {
    // Asks before the host has reported anything, when start-up's load alone must not count as
    // ready.
    EXPECT_FALSE(video->IsReady());
    host->videoPlayable();
    EXPECT_TRUE(video->IsReady()) << "the host marks the video playable before its callback runs";
    frame();
    EXPECT_TRUE(video->IsReady());
    TarvoAds::interstitialAd()->Show(false);
    host->interstitialPresent();
    frame();
    EXPECT_FALSE(video->IsReady());
    host->interstitialDismiss();
    frame();
    EXPECT_TRUE(video->IsReady());
}

TEST_F(VideoTest, PrepareLoadsOnlyWhenNothingIsPlayableAndSetsTheBudget) {
    video->Prepare(false);
    EXPECT_EQ(host->count("Video.Load()"), 1);
    EXPECT_EQ(video->currentPreLoadLimitTime, 0);
    video->Prepare(true);
    EXPECT_EQ(video->currentPreLoadLimitTime, 5);
    host->videoPlayable();
    frame();
    video->Prepare(true);
    // Still the two loads from before: with a video playable, Prepare(true) sets the budget and
    // asks for nothing.
    EXPECT_EQ(host->count("Video.Load()"), 2);
}

TEST_F(VideoTest, AfterDisposeARequestIsNoFillAtOnceAndTheHostHearsNothing) {
    video->Dispose();
    EXPECT_EQ(host->calls, std::vector<std::string>{"Video.Destroy()"});
    host->clear();
    Outcome seen;
    request(seen);
    EXPECT_EQ(seen.notFill, 1);
    video->Prepare(true);
    // Longer than the 3 s retry, so a countdown that outlived Dispose would show as a host call.
    advance(5.0);
    EXPECT_TRUE(host->calls.empty());
}

} // namespace
} // namespace roadlet::testing
