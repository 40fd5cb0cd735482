/*
 * Checks the static advertising facade from its callers' side: how its singleton objects come
 * about, which analytics events it emits and which host calls it causes. Analytics are observed
 * through a sink that the test plugs in, the rest through the fake host's call list or the
 * captured log. The forwarding tests need an advertising root first, and the callback test also
 * has to step a frame before the answers arrive.
 */
#include "AdsFixture.h"
#include "ads/AnalyticsSink.h"
#include "ads/AndroidManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace roadlet::testing {
namespace {

using Calls = std::vector<std::string>;

// Keeps copies in arrival order, so a whole sequence can be compared after the calls were made.
struct CollectingSink : AnalyticsSink {
    std::vector<AnalyticsEvent> events;
    void write(const AnalyticsEvent& event) override { events.push_back(event); }
};

// One string fills both the id and the label, matching calls that pass the same text twice.
AnalyticsEvent labelEvent(const char* id) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Label;
    e.eventID = id;
    e.label = id;
    return e;
}
// The id doubles as the key; the attribute stays text, such as "12", while the value is a number.
AnalyticsEvent mapEvent(const char* id, const char* attribute, long long value) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Map;
    e.eventID = id;
    e.key = id;
    e.attribute = attribute;
    e.value = value;
    return e;
}
// The level's text is expected in the id as well as in the label, for all three level kinds.
AnalyticsEvent levelEvent(AnalyticsEvent::Kind kind, const char* label) {
    AnalyticsEvent e;
    e.kind = kind;
    e.eventID = label;
    e.label = label;
    return e;
}
// Only the id and the value are set. The level matters for PassLevel, where 4 is expected; the
// other names expect 0.
AnalyticsEvent attribution(const char* name, long long level = 0) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Attribution;
    e.eventID = name;
    e.value = level;
    return e;
}

class FacadeTest : public AdsFixture {};

// The templates are registered by the fixture, so the facade could be built from its resource
// here; the placed object has to win over that.
TEST_F(FacadeTest, GetInstanceTakesTheSceneObjectNamedMobileManagerBeforeMakingOne) {
    engine::GameObject* placed = engine::GameObject::create("MobileManager");
    auto* manager = placed->addComponent<MobileManager>();
    EXPECT_EQ(MobileManager::GetInstance(), manager);
    EXPECT_EQ(engine::GameObject::find("MobileManager"), placed);
}

TEST_F(FacadeTest, GetInstanceMakesTheFacadeFromItsResourceOnce) {
    MobileManager* made = MobileManager::GetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "MobileManager");
    EXPECT_EQ(MobileManager::GetInstance(), made);
    // Fatal on failure, because the following lines dereference the pointer.
    ASSERT_NE(made->m_AndroidManager.get(), nullptr);
    EXPECT_EQ(made->m_AndroidManager->gameObject()->name(), "AndroidManager");
    // Both ways of asking must give the manager that the facade already holds, not a second one.
    EXPECT_EQ(AndroidManager::Create(), made->m_AndroidManager.get());
    EXPECT_EQ(AndroidManager::GetInstance(), made->m_AndroidManager.get());
}

// Asks for the manager without touching the facade first, so it has to be made on its own. A later
// Create then returns that same object.
TEST_F(FacadeTest, AndroidManagerGetInstanceMakesAnEmptyObjectWhenThereIsNone) {
    AndroidManager* manager = AndroidManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "AndroidManager");
    EXPECT_EQ(manager->gameObject()->components().size(), 2u); // its transform and the manager
    EXPECT_EQ(AndroidManager::Create(), manager);
}

TEST_F(FacadeTest, WithoutItsTemplatesTheFacadeDoesNothing) {
    // Undoes the template registration done in SetUp, so the resource lookup fails.
    engine::Resources::resetToStartup();
    engine::LogCapture log;
    EXPECT_EQ(MobileManager::GetInstance(), nullptr);
    // Static calls must tolerate the null instance: reaching the log check below is part of what
    // is tested.
    MobileManager::EventLabel("page_home", "page_home");
    MobileManager::ShowInterstitial(false);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "MobileManager/MobileManager"));
}

TEST_F(FacadeTest, AnalyticsEventsReachThePluggedInSinkAndAreDroppedWithoutOne) {
    MobileManager::EventLabel("dropped", "dropped"); // no sink yet: nothing to see, nothing breaks
    auto sink = std::make_shared<CollectingSink>();
    AnalyticsSink::use(sink);
    MobileManager::EventLabel("vbutton_reborn", "vbutton_reborn");
    MobileManager::EventMap("level_car_x", "level_car_x", "12", 10001);
    MobileManager::StartLevel("3");
    MobileManager::FailLevel("3");
    MobileManager::FinishLevel("3");
    MobileManager::TarvoAFOpenGame();
    MobileManager::TarvoAFClickInterstitialAd();
    MobileManager::TarvoAFClickVideoAd();
    MobileManager::TarvoAFPassLevel(4);
    MobileManager::TarvoAFRebornByGold();
    MobileManager::TarvoAFRebornByWatchAd();
    // Expected to emit nothing. Twelve calls follow the plugging in of the sink, but the list
    // below has eleven events, so an event from this one would break the size check.
    MobileManager::EventMapValue("ignored", "ignored", "1", 2.0f);
    const std::vector<AnalyticsEvent> expected = {
        labelEvent("vbutton_reborn"),
        mapEvent("level_car_x", "12", 10001),
        levelEvent(AnalyticsEvent::Kind::LevelStart, "3"),
        levelEvent(AnalyticsEvent::Kind::LevelFail, "3"),
        levelEvent(AnalyticsEvent::Kind::LevelFinish, "3"),
        attribution("OpenGame"),
        attribution("ClickInterstitialAd"),
        attribution("ClickVideoAd"),
        attribution("PassLevel", 4),
        attribution("RebornByGold"),
        attribution("RebornByWatchAd"),
    };
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(sink->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sink->events[i], expected[i])
            << i << ": " << toString(expected[i].kind) << " " << expected[i].eventID;
    }
    // Unplugs the sink while the test still holds it, so a late event would show up as a twelfth
    // entry.
    AnalyticsSink::use(nullptr);
    MobileManager::EventLabel("page_home", "page_home");
    EXPECT_EQ(sink->events.size(), expected.size());
}

// Pins the exact spelling, including the underscores in the level names, so renaming an enumerator
// cannot silently change the text.
TEST_F(FacadeTest, TheKindsHaveTheirWrittenNames) {
    using Kind = AnalyticsEvent::Kind;
    EXPECT_EQ(toString(Kind::Label), "label");
    EXPECT_EQ(toString(Kind::Map), "map");
    EXPECT_EQ(toString(Kind::LevelStart), "level_start");
    EXPECT_EQ(toString(Kind::LevelFail), "level_fail");
    EXPECT_EQ(toString(Kind::LevelFinish), "level_finish");
    EXPECT_EQ(toString(Kind::Attribution), "attribution");
}

// The name only labels a failure; `host` is the complete list of calls expected, and an empty list
// means that nothing may reach the host.
struct ForwardCase {
    const char* name;
    std::function<void()> call;
    Calls host;
};

TEST_F(FacadeTest, ForwardsLevelsRatingAndInterstitialsToTheRootsWrappers) {
    makeRoot();
    // Drops whatever the root asked of the host while waking up.
    host->clear();
    const std::vector<ForwardCase> cases = {
        {"level start", [] { MobileManager::LevelStart(3); }, {"GA.LevelStart(3)"}},
        {"level fail", [] { MobileManager::LevelFail(3, 3); }, {"GA.LevelFail(3,3)"}},
        {"level complete", [] { MobileManager::LevelComplete(4, 7); }, {"GA.LevelComplete(4,7)"}},
        {"highest level", [] { MobileManager::HighestLevel(4); }, {"GA.HighestLevel(4)"}},
        {"highest score", [] { MobileManager::HighestScore(9); }, {"GA.HighestScore(9)"}},
        {"rating", [] { MobileManager::ShowRateUs(); }, {"Rater.ShowRatingDialog()"}},
        {"interstitial", [] { MobileManager::ShowInterstitial(false); }, {"Interstitial.Show()"}},
        {"no-ads interstitial", [] { MobileManager::ShowInterstitial(true); }, {}},
        {"banner, purchases",
         [] {
             MobileManager::NoAds(true);
             MobileManager::ShowBanner(false);
             MobileManager::CloseBanner();
             // The callback fails the test when it is invoked at all, whichever result it is
             // given.
             MobileManager::UseRMBBuy("gems", [](bool) { ADD_FAILURE() << "nothing is bought"; });
         },
         {}},
        {"leaderboard",
         [] {
             MobileManager::TarvoOpenRankActivity();
             MobileManager::GetRank();
             MobileManager::TarvoRankReport(5);
         },
         {}},
    };
    for (const ForwardCase& c : cases) {
        // Each case starts from an empty list, so the comparison also catches extra calls and a
        // wrong order within the case.
        host->clear();
        c.call();
        EXPECT_EQ(host->calls, c.host) << c.name;
    }
}

TEST_F(FacadeTest, AnInterstitialThroughTheFacadeCarriesItsCallbacks) {
    makeRoot();
    int closed = 0;
    // The second argument is left empty, so presenting the ad must work without a callback there,
    // and only the third one counts.
    MobileManager::ShowInterstitial(false, {}, [&] { ++closed; });
    host->interstitialPresent();
    host->interstitialDismiss();
    // Both answers are still queued at this point; running them in one frame must raise the
    // counter exactly once.
    frame();
    EXPECT_EQ(closed, 1);
}

TEST_F(FacadeTest, TheRankEntryReportWritesItsLineToTheGameLog) {
    makeRoot(); // showLog off: this line is the game log's, not the ad log's
    // Capturing starts after the root is made, so lines logged while it wakes cannot satisfy the
    // check.
    engine::LogCapture log;
    MobileManager::ReportEntryApp();
    // Several characters here are radical code points that merely look like the usual ones, and
    // there are two spaces in the middle. Retyping the text with ordinary characters would break
    // the match.
    EXPECT_TRUE(log.contains("排⾏榜⼊⼝展示  开发者可在展示排⾏榜⼊⼝界⾯调⽤此接⼝"));
}

} // namespace
} // namespace roadlet::testing
