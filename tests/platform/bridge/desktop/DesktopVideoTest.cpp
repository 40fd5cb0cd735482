/*
 * Drives VideoAd through the desktop host and compares the callbacks the game hears, as text lines
 * in order. A request goes from the ad to the host, and settle lets the answer come back to the
 * main thread; a playing video is an overlay that a test answers for the player with
 * answerOpenDialog. The callbacks share the fixture's calls list, so tests with several cases
 * clear it between them. A play request succeeds only once a load has been answered with a video.
 */
#include "DesktopHostFixture.h"

#include "bridge/VideoAd.h"
#include "bridge/desktop/DesktopVideoAdBridge.h"

#include <gtest/gtest.h>

using namespace roadlet;
using Calls = std::vector<std::string>;

namespace {

class DesktopVideo : public roadlet::testing::DesktopHostFixture {
protected:
    // note gives back a function to be run later, while noteNow writes at once, which callbacks
    // with arguments need to build their text: an end with both flags set reads "end watched
    // clicked". The lambdas hold this, so the ad must not outlive the fixture.
    std::unique_ptr<VideoAd> makeVideo(int pid = 155458) {
        auto ad = std::make_unique<VideoAd>(pid);
        ad->VideoAdPlayable(note("playable"));
        ad->VideoAdStart(note("start"));
        ad->VideoAdClick(note("click"));
        ad->VideoCompleted(note("completed"));
        ad->VideoAdClose(note("close"));
        ad->VideoAdError([this](int code) { noteNow("error " + std::to_string(code)); });
        ad->VideoAdEnd([this](bool watched, bool clicked) {
            noteNow(std::string("end ") + (watched ? "watched" : "not watched") +
                    (clicked ? " clicked" : ""));
        });
        return ad;
    }
};

TEST_F(DesktopVideo, APlayerWatchesToTheEndWithTheGameSoundHeldAndEveryAnswerOnTheMainThread) {
    // Music has to be playing first, or the pause checked below would prove nothing.
    engine::Audio::playMusic("garage");
    auto ad = makeVideo();
    ad->LoadAd();
    settle();
    EXPECT_EQ(calls, Calls{"playable"});
    EXPECT_TRUE(ad->IsAdPlayable());

    ad->PlayAdVideo();
    EXPECT_FALSE(ad->IsAdPlayable()) << "cleared before the host is asked";
    settle();
    EXPECT_EQ(calls, (Calls{"playable", "start"}));
    EXPECT_TRUE(screen->showing("video"));
    EXPECT_TRUE(engine::Audio::musicPaused());
    EXPECT_TRUE(engine::Audio::soundsMuted());

    steps(45); // a second of the two
    EXPECT_GT(screen->videoSecondsLeft(), 0.5f);
    EXPECT_EQ(calls.size(), 2u) << "nothing ends while it plays";
    steps(50);
    EXPECT_FLOAT_EQ(screen->videoSecondsLeft(), 0.0f);
    EXPECT_TRUE(screen->showing("video")) << "the player closes it after the end";
    // The same Close answer gives "end watched" here and "end not watched" when it comes before
    // the counter runs out. The return value tells whether a dialog was open to take it.
    EXPECT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Close));
    settle();
    EXPECT_EQ(calls, (Calls{"playable", "start", "completed", "close", "end watched"}));
    EXPECT_FALSE(screen->showing("video"));
    EXPECT_FALSE(engine::Audio::musicPaused());
    EXPECT_FALSE(engine::Audio::soundsMuted());
    EXPECT_FALSE(offMainThread);
}

TEST_F(DesktopVideo, SoundTheGameHadOffStaysOffAfterTheVideo) {
    engine::Audio::playMusic("garage");
    // Music and sounds are off before the video starts, so it has to put back the state it found;
    // simply turning sound on at the end would fail here.
    engine::Audio::pauseMusic();
    engine::Audio::setSoundsMuted(true);
    auto ad = makeVideo();
    ad->LoadAd();
    settle();
    ad->PlayAdVideo();
    settle();
    ASSERT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::WatchToEnd));
    settle();
    EXPECT_TRUE(engine::Audio::musicPaused());
    EXPECT_TRUE(engine::Audio::soundsMuted());
}

// One way for a video to end. When answer is false, playerAnswer is not read, so the scripted
// cases can leave it empty.
struct OutcomeCase {
    const char* name;
    DesktopHost::VideoOutcome outcome;
    // Without a scripted outcome the player answers the overlay with this, when given.
    bool answer = false;
    DesktopScreen::Answer playerAnswer = DesktopScreen::Answer::Close;
    Calls expected;
};

TEST_F(DesktopVideo, EachWayAVideoEndsGivesItsAnswers) {
    // With none available the load and the play request each fail on their own, hence error 1001
    // twice.
    const std::vector<OutcomeCase> cases = {
        {"closed early by the player",
         DesktopHost::VideoOutcome::Player,
         true,
         DesktopScreen::Answer::Close,
         {"playable", "start", "close", "end not watched"}},
        {"watched, answered for the player",
         DesktopHost::VideoOutcome::Player,
         true,
         DesktopScreen::Answer::WatchToEnd,
         {"playable", "start", "completed", "close", "end watched"}},
        {"scripted: watched",
         DesktopHost::VideoOutcome::Watched,
         false,
         {},
         {"playable", "start", "completed", "close", "end watched"}},
        {"scripted: closed",
         DesktopHost::VideoOutcome::Closed,
         false,
         {},
         {"playable", "start", "close", "end not watched"}},
        {"scripted: none available",
         DesktopHost::VideoOutcome::None,
         false,
         {},
         {"error 1001", "error 1001"}},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        host->setVideoOutcome(c.outcome);
        auto ad = makeVideo();
        ad->LoadAd();
        settle();
        ad->PlayAdVideo();
        settle();
        if (c.answer) {
            EXPECT_TRUE(DesktopScreen::answerOpenDialog(c.playerAnswer));
            settle();
        }
        settle();
        EXPECT_EQ(calls, c.expected);
        EXPECT_FALSE(screen->showing("video"));
        EXPECT_FALSE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Close)) << "nothing is left open";
    }
}

// A script changes how videos end while the service already answered under the old rule: from the
// next frame on, the new rule holds for the video the game holds too.
TEST_F(DesktopVideo, ANewRuleForVideosHoldsForTheVideoLoadedOrRefusedBefore) {
    host->setVideoOutcome(DesktopHost::VideoOutcome::None);
    auto ad = makeVideo();
    ad->LoadAd();
    settle();
    EXPECT_EQ(calls, Calls{"error 1001"}) << "refused while none are available";
    host->answerVideosFromNow(DesktopHost::VideoOutcome::Watched);
    settle();
    EXPECT_EQ(calls, (Calls{"error 1001", "playable"})) << "loaded again at once, not on a retry";
    EXPECT_TRUE(ad->IsAdPlayable());

    host->answerVideosFromNow(DesktopHost::VideoOutcome::None);
    settle();
    // Clearing after the settle leaves out whatever the change of rule itself reported, so the
    // list holds only the answer to the play request.
    calls.clear();
    ad->PlayAdVideo();
    settle();
    EXPECT_EQ(calls, Calls{"error 1001"}) << "the video loaded before is gone";
    EXPECT_FALSE(screen->showing("video"));

    host->answerVideosFromNow(DesktopHost::VideoOutcome::Watched);
    settle();
    calls.clear();
    ad->PlayAdVideo();
    settle();
    EXPECT_EQ(calls, (Calls{"start", "completed", "close", "end watched"}));
}

struct FillCase {
    const char* settings;
    int pid;
    Calls expected;
};

TEST_F(DesktopVideo, LoadsAnswerAsTheSettingsSay) {
    // Placement 155458 is in the default list and 42 is not, so 42 gets error 2000 until any lifts
    // the filter. With never the load gets no answer at all, not even an error.
    const std::vector<FillCase> cases = {
        {"video = fill", 155458, {"playable"}},         {"video = nofill", 155458, {"error 1001"}},
        {"video = error 3000", 155458, {"error 3000"}}, {"video = never", 155458, {}},
        {"video = fill", 42, {"error 2000"}}, // a placement the service does not know
        {"placements = any", 42, {"playable"}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.settings);
        calls.clear();
        std::vector<std::string> errors;
        // The zero delay makes an answer due within the settle below. Each case is parsed without
        // a base, so nothing carries over from the case before.
        DesktopSettings s = DesktopSettings::parse(std::string(c.settings) + "\nload_delay = 0", errors);
        ASSERT_TRUE(errors.empty());
        host->configure(s);
        auto ad = makeVideo(c.pid);
        ad->LoadAd();
        settle();
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(ad->IsAdPlayable(), c.expected == Calls{"playable"});
    }
}

TEST_F(DesktopVideo, AHostAnsweringTwiceLateOrOutOfTurnReachesTheGameOnceAtMost) {
    auto ad = makeVideo();
    host->answerAsHost(1, {DesktopAnswer::Event::Playable}); // before any load: no round
    settle();
    EXPECT_TRUE(calls.empty());

    ad->LoadAd();
    settle();
    host->answerAsHost(1, {DesktopAnswer::Event::Playable});
    host->answerAsHost(1, {DesktopAnswer::Event::Error, 1000});
    settle();
    EXPECT_EQ(calls, Calls{"playable"}) << "a load takes one answer";

    ad->PlayAdVideo();
    settle();
    // Start has already been heard and the second Click repeats the first, so of these three only
    // one click gets through.
    host->answerAsHost(1, {DesktopAnswer::Event::Start});
    host->answerAsHost(1, {DesktopAnswer::Event::Click});
    host->answerAsHost(1, {DesktopAnswer::Event::Click});
    ASSERT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::WatchToEnd));
    settle();
    // The round is over once the end has been heard; the repeats, Start included, show that the
    // host can't open a finished round again.
    host->answerAsHost(1, {DesktopAnswer::Event::Close});
    host->answerAsHost(1, {DesktopAnswer::Event::Completed});
    host->answerAsHost(1, {DesktopAnswer::Event::End});
    host->answerAsHost(1, {DesktopAnswer::Event::Start});
    host->playerFinishedVideo(1, true); // the screen reporting again
    settle();
    EXPECT_EQ(calls, (Calls{"playable", "start", "click", "completed", "close", "end watched"}));
    EXPECT_FALSE(offMainThread);
}

TEST_F(DesktopVideo, AnswersForAnAdObjectThatIsGoneAreDropped) {
    DesktopSettings slow = host->settings();
    slow.loadDelaySeconds = 0.05f;
    host->configure(slow);
    auto ad = makeVideo();
    ad->LoadAd();
    ad.reset(); // destroyed while its load is out
    // Real time must pass the 50 ms delay, or the list would be empty merely because the answer
    // was not yet due; 80 ms leaves some margin.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    settle();
    EXPECT_TRUE(calls.empty());

    std::vector<std::string> errors;
    // Gone between the host's answer and the main thread's drain.
    host->configure(DesktopSettings::parse("load_delay = 0", errors));
    ad = makeVideo();
    ad->LoadAd();
    // Takes the answer out of the host while the ad is still alive, so the reset falls between
    // that and its delivery by settle.
    host->drain();
    ad.reset();
    settle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DesktopVideo, RequestsBeforeCreateAreSkipped) {
    // The bridge is used directly and Create is left out, so none of the three calls has an ad to
    // act on.
    DesktopVideoAdBridge bridge(*host);
    bridge.Load();
    bridge.PlayAd();
    bridge.Destroy();
    settle();
    EXPECT_TRUE(host->takeScreenCommands().empty());
    EXPECT_FALSE(screen->showing("video"));
}

TEST_F(DesktopVideo, TheOverlayTakesThePointerWhileItPlays) {
    auto ad = makeVideo();
    ad->LoadAd();
    settle();
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll({360, 640}, hits);
    // Nothing takes the pointer at this spot before the play request, so the hits found later
    // belong to the overlay.
    EXPECT_TRUE(hits.empty());
    ad->PlayAdVideo();
    settle();
    engine::EventSystem::raycastAll({360, 640}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(engine::EventSystem::isPointerOverUI({10, 10})) << "the cover reaches the corners";

    // Its close button works with a real tap (top right).
    engine::Input::pressAt({660, 1220});
    // A tap is a press and a release at the same point. A y of 1220 lies near the top because y
    // grows upward.
    engine::Input::releaseAt({660, 1220});
    settle();
    EXPECT_EQ(calls, (Calls{"playable", "start", "close", "end not watched"}));
}

} // namespace
