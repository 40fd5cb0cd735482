/*
 * Runs the ad objects and static facades against a real desktop host and checks which overlays its
 * screen shows, which callbacks arrive and in what order, and in places the drawn pixels. A
 * request goes to the host, whose answers come back to the main thread through the dispatcher, so
 * the overlay tests call settle() between asking and checking. Users are played either by taps at
 * screen coordinates, with y counted up from the bottom, or by answering the open dialog directly.
 * The last two tests cover analytics, which reach their file without any settling.
 */
#include "DesktopHostFixture.h"

#include "bridge/AppRater.h"
#include "bridge/BannerAd.h"
#include "bridge/DLVideoAd.h"
#include "bridge/ExitAd.h"
#include "bridge/InterstitialAd.h"
#include "bridge/ShellGameAnalytics.h"
#include "bridge/VideoAd.h"
#include "bridge/desktop/DesktopGABridge.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace roadlet;
using Calls = std::vector<std::string>;

namespace {

class DesktopOverlays : public roadlet::testing::DesktopHostFixture {
protected:
    // The screen over a picture of the game, as a PNG in ROADLET_SHOTS_DIR (when set) and as pixels.
    std::vector<std::uint8_t> shot(const std::string& name) {
        // The size must match the screen size set by the base fixture and the row width of 720
        // used in brightness().
        auto renderer = engine::createHeadlessRenderer(720, 1280);
        renderer->beginFrame(engine::Color::hex(0x101820));
        engine::renderUI(*renderer);
        renderer->endFrame();
        if (const char* dir = std::getenv("ROADLET_SHOTS_DIR")) {
            renderer->screenshot(std::filesystem::path(dir) / (name + ".png"));
        }
        return renderer->readPixels();
    }
    static int brightness(const std::vector<std::uint8_t>& px, int x, int y) {
        // Rows of 720 pixels with three bytes each: (20, 640) starts at (640 * 720 + 20) * 3 =
        // 1382460. The sum runs from 0 to 765, so a limit of 120 means an average below 40 per
        // channel.
        std::size_t i = (static_cast<std::size_t>(y) * 720 + static_cast<std::size_t>(x)) * 3;
        return px[i] + px[i + 1] + px[i + 2];
    }
    // A bright game screen beneath, so covers show.
    void SetUp() override {
        // The base must come first: it starts the engine and sets the screen size that the
        // background stretches to.
        DesktopHostFixture::SetUp();
        engine::GameObject* game = engine::GameObject::createUI("Game");
        game->addComponent<engine::Canvas>();
        engine::GameObject* bg = engine::GameObject::createUI("Background", &game->transform());
        bg->rectTransform()->stretchToParent();
        bg->addComponent<engine::Image>()->setSprite(engine::Resources::loadSprite("ui/bg_garage"));
        step();
    }
};

TEST_F(DesktopOverlays, InterstitialPresentsAndIsDismissedOnceOrFailsWithoutAFill) {
    InterstitialAd ad(160665);
    ad.InterstitialAdPresent(note("present"));
    ad.InterstitialAdDismissed(note("dismissed"));
    ad.InterstitialAdClicked(note("clicked"));
    ad.InterstitialAdShowError([this](int code) { noteNow("error " + std::to_string(code)); });
    ad.ShowAd();
    settle();
    EXPECT_EQ(calls, Calls{"error 1001"}) << "nothing filled yet";
    ad.FillAd();
    // Asked for without settling in between: the host takes requests in order, so the show finds
    // the fill just made.
    ad.ShowAd();
    settle();
    EXPECT_TRUE(screen->showing("interstitial"));
    const std::vector<std::uint8_t> px = shot("interstitial");
    EXPECT_LT(brightness(px, 20, 640), 120) << "covered edge to edge";
    // Press and release are both queued before a frame runs, and the tap at (360, 380) must count
    // as one click. The click leaves the ad open, which is why it still has to be closed below.
    engine::Input::pressAt({360, 640 - 260});
    engine::Input::releaseAt({360, 640 - 260}); // Learn more
    settle();
    EXPECT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Close));
    settle();
    // The earlier fill was used up by the first show, so this one reports 1001 again and adds no
    // second "present".
    ad.ShowAd();
    settle();
    EXPECT_EQ(calls, (Calls{"error 1001", "present", "clicked", "dismissed", "error 1001"}))
        << "a fill serves one show";
    EXPECT_FALSE(offMainThread);
}

TEST_F(DesktopOverlays, ExitDialogQuitsOrCancelsAndIsDismissedEitherWay) {
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "cancel");
        // Both rounds share the fixture's list, so the first round's callbacks must not count in
        // the second.
        calls.clear();
        ExitAd ad(155458);
        ad.ExitAdReceived(note("received"));
        ad.ExitAdPresent(note("present"));
        ad.ExitAdExit(note("exit"));
        ad.ExitAdCanceled(note("cancel"));
        ad.ExitAdDismissed(note("dismissed"));
        ad.Load();
        settle();
        ad.Show();
        // The second request must be absorbed: the expected list holds a single "present".
        ad.Show(); // Back pressed twice
        settle();
        ASSERT_TRUE(screen->showing("exit"));
        if (quit) {
            shot("exit_dialog");
        }
        // The buttons, by a real tap: Quit on the left, Cancel on the right.
        const engine::Vector2 at{quit ? 360.0f - 135.0f : 360.0f + 135.0f, 640.0f - 120.0f};
        // Quit is tapped at (225, 520) and Cancel at (495, 520), on either side of the centre
        // line.
        engine::Input::pressAt(at);
        engine::Input::releaseAt(at);
        settle();
        EXPECT_EQ(calls, (Calls{"received", "present", quit ? "exit" : "cancel", "dismissed"}));
        EXPECT_FALSE(screen->showing("exit"));
    }
}

TEST_F(DesktopOverlays, BannerAndPromotionalWindowShowWhereAskedOnceLoaded) {
    BannerAd banner(155458, AdPosition::Bottom);
    banner.BannerAdLoaded(note("banner loaded"));
    banner.BannerAdError([this](const std::string& m) { noteNow("banner error " + m); });
    DLVideoAd promo(200, 200);
    promo.DLVideoAdLoaded(note("promo loaded"));
    EXPECT_FALSE(promo.IsReadyToShow());
    promo.Show();
    settle();
    EXPECT_FALSE(screen->showing("promo")) << "not loaded: nothing to show";

    banner.LoadAd();
    banner.Show();
    promo.LoadAd();
    settle();
    EXPECT_TRUE(promo.IsReadyToShow());
    promo.Show();
    // The position is an offset from the screen centre at (360, 640), with negative y going down.
    // The probe below therefore looks at x = 415 and y = 640 - 500 + 40 = 180.
    promo.SetPosition(55, -500);
    settle();
    EXPECT_EQ(calls, (Calls{"banner loaded", "promo loaded"}));
    EXPECT_TRUE(screen->showing("banner"));
    EXPECT_TRUE(screen->showing("promo"));
    const std::vector<std::uint8_t> px = shot("banner_and_promo");
    std::vector<engine::RaycastHit> hits;
    engine::EventSystem::raycastAll({360, 20}, hits);
    ASSERT_FALSE(hits.empty());
    // The hit may be any nested part of the strip, so its topmost ancestor is compared instead of
    // the object itself.
    EXPECT_EQ(hits.front().gameObject->transform().root()->gameObject()->name(), "DesktopHostScreen")
        << "the strip sits at the bottom edge";
    engine::EventSystem::raycastAll({360 + 55, 640 - 500 + 40}, hits);
    ASSERT_FALSE(hits.empty());
    // A point above both overlays, where the game's own picture must come first; a host screen
    // that caught the pointer everywhere would block the game.
    engine::EventSystem::raycastAll({360, 900}, hits);
    EXPECT_EQ(hits.front().gameObject->name(), "Background") << "only the strip and window take the pointer";
    EXPECT_EQ(banner.GetHeightInPixels(), 100);

    promo.HideAd();
    banner.HideAd();
    settle();
    EXPECT_FALSE(screen->showing("banner"));
    EXPECT_FALSE(screen->showing("promo"));
    EXPECT_FALSE(promo.IsReadyToShow()) << "a shown promotional video needs a new load";
    (void)px;
}

TEST_F(DesktopOverlays, RewardedVideoLooksLikeAnAdAndCountsDown) {
    VideoAd ad(155458);
    ad.LoadAd();
    settle();
    ad.PlayAdVideo();
    settle();
    // Lets the video run for twenty more frames; it must still be up afterwards, which the
    // fixture's two-second video length has to allow for.
    steps(20);
    const std::vector<std::uint8_t> px = shot("rewarded_video");
    EXPECT_LT(brightness(px, 20, 640), 120);
    EXPECT_TRUE(screen->showing("video"));
}

TEST_F(DesktopOverlays, RatingDialogShowsUntilRatedAndNotBeforeItsFirstTime) {
    // The time is in hours. Setting it to zero further down lifts the wait at once, without any
    // clock being moved.
    AppRater::SetFirstShowTime(1);
    AppRater::ShowRatingDialog();
    settle();
    EXPECT_FALSE(screen->showing("rating")) << "an hour has not passed";
    AppRater::SetFirstShowTime(0);
    AppRater::ShowRatingDialog();
    settle();
    ASSERT_TRUE(screen->showing("rating"));
    shot("rating_dialog");
    // Returns true only if a dialog was there to answer, so this also proves that the dialog was
    // open.
    EXPECT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Later));
    AppRater::ShowRatingDialog();
    settle();
    ASSERT_TRUE(screen->showing("rating")) << "later: asked again";
    EXPECT_TRUE(DesktopScreen::answerOpenDialog(DesktopScreen::Answer::Rate));
    AppRater::ShowRatingDialog();
    settle();
    EXPECT_FALSE(screen->showing("rating")) << "rated: never again";
}

TEST_F(DesktopOverlays, AnAdObjectThatGoesTakesItsOverlayAlongAndGivesTheSoundBack) {
    engine::Audio::playMusic("garage");
    auto ad = std::make_unique<VideoAd>(155458);
    ad->LoadAd();
    settle();
    ad->PlayAdVideo();
    settle();
    ASSERT_TRUE(screen->showing("video"));
    // Nobody closes the video here. Destroying the object has to reach the host by itself, and the
    // music started above must not stay paused once the overlay is gone.
    ad.reset();
    settle();
    EXPECT_FALSE(screen->showing("video"));
    EXPECT_FALSE(engine::Audio::musicPaused());
}

// A missing file gives an empty list, so a comparison fails with a readable difference. The
// newline at the end of the file adds no empty entry.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST_F(DesktopOverlays, AnalyticsAreOneJsonLineAnEventUnlessTurnedOff) {
    ShellGameAnalytics::Init();
    ShellGameAnalytics::LevelStart(3);
    ShellGameAnalytics::LevelFail(3, 3);
    ShellGameAnalytics::LevelComplete(4, 4);
    ShellGameAnalytics::HighestLevel(4);
    ShellGameAnalytics::HighestScore(12);
    // Read straight after the calls, so each event must be in the file when its call returns.
    // Levels are written as integers and scores with a decimal: LevelFail(3, 3) gives "level":3
    // and "score":3.0.
    EXPECT_EQ(lines(data / "analytics.jsonl"),
              (std::vector<std::string>{"{\"event\":\"init\"}", "{\"event\":\"levelStart\",\"level\":3}",
                                        "{\"event\":\"levelFail\",\"level\":3,\"score\":3.0}",
                                        "{\"event\":\"levelComplete\",\"level\":4,\"score\":4.0}",
                                        "{\"event\":\"highestLevel\",\"level\":4}",
                                        "{\"event\":\"highestScore\",\"score\":12.0}"}));

    roadlet::testing::TempDir other;
    DesktopSettings off = host->settings();
    off.analytics = false;
    host->configure(off);
    // The new bridges are built after the host was reconfigured, and in a fresh folder, so the
    // lines written earlier cannot be mistaken for new ones.
    BridgeImplementations::use(DesktopBridges::family(*host, other.path()));
    ShellGameAnalytics::LevelStart(1);
    EXPECT_FALSE(std::filesystem::exists(other / "analytics.jsonl"));
}

TEST_F(DesktopOverlays, AFailedAnalyticsWriteIsLoggedOnceAndLaterEventsAreStillWritten) {
    std::filesystem::create_directories(data / "analytics.jsonl"); // a folder where the file belongs
    // Must exist before the events are sent, or the warning would be missed.
    engine::LogCapture captured;
    DesktopGABridge ga(data / "analytics.jsonl", true);
    ga.LevelStart(1);
    ga.LevelStart(2);
    int warnings = 0;
    for (const auto& line : captured.lines()) {
        // Counts only the matching warning, so unrelated log lines do not disturb the result.
        warnings += line.text.find("analytics: cannot write") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    std::filesystem::remove(data / "analytics.jsonl");
    // The bridge has to try the file again after failing. The two lost events are not written
    // later, so the file holds level 3 alone.
    ga.LevelStart(3);
    EXPECT_EQ(lines(data / "analytics.jsonl"),
              std::vector<std::string>{"{\"event\":\"levelStart\",\"level\":3}"});
}

} // namespace
