/*
 * Chooses the host services at start-up and keeps that choice for the calls that follow. start
 * must run first: it asks the bridge which host it is on, and anything but Android gets the shared
 * desktop host with its settings, bridges, dialog screen and, if wanted, an analytics file. The
 * file-level variables carry the result to beforeFrame and answerVideos, which do nothing to the
 * desktop host when it is not in use. reset takes the services down again so that start can be
 * called for the next run.
 */
#include "PlatformServices.h"

#include "AnalyticsFile.h"
#include "ads/AnalyticsSink.h"
#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "ads/TarvoExitAd.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "bridge/desktop/DesktopBridges.h"
#include "bridge/desktop/DesktopHost.h"
#include "bridge/desktop/DesktopScreen.h"
#include "bridge/desktop/DesktopSettings.h"
#include "engine/DataFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace roadlet::app {
namespace {

bool g_Desktop = false;
bool g_Headless = false;
// reset leaves this alone, and start hands it to the newly configured host; that is how the choice
// outlasts a restart.
DesktopHost::VideoOutcome g_VideoOutcome = DesktopHost::VideoOutcome::Player;

// Settings are built in layers: the defaults, then the file, then the command line values, with
// the result so far passed into each parse. A load delay in the file can therefore replace the
// headless zero.
DesktopSettings readSettings(const GameOptions& options) {
    DesktopSettings settings;
    if (options.headless) {
        // Headless runs are repeatable: the host answers in the next frame, not after real time.
        settings.loadDelaySeconds = 0.0f;
    }
    std::vector<std::string> errors;
    if (options.adsSettings) {
        if (std::optional<std::string> text = engine::readTextFile(*options.adsSettings)) {
            settings = DesktopSettings::parse(*text, errors, settings);
        } else {
            // An unreadable file is only logged; the command line values below are still applied.
            engine::logError("the ads settings " + options.adsSettings->string() +
                             " cannot be read; the desktop host answers as it does by default");
        }
    }
    settings = DesktopSettings::parse(options.adsValues, errors, settings);
    for (const std::string& error : errors) {
        engine::logWarning(error);
    }
    return settings;
}

} // namespace

void PlatformServices::start(const GameOptions& options, const std::filesystem::path& dataFolder) {
    const char* host = BridgeImplementations::chooseAtStartup();
    g_Desktop = std::strcmp(host, "android") != 0;
    g_Headless = options.headless;
    bool analytics = true;
    // The host is configured and given its video outcome before the bridges are put in place, so
    // the game cannot reach it half set up.
    if (g_Desktop) {
        DesktopSettings settings = readSettings(options);
        analytics = settings.analytics;
        DesktopHost::shared().configure(settings);
        DesktopHost::shared().setVideoOutcome(g_VideoOutcome);
        BridgeImplementations::use(DesktopBridges::family(DesktopHost::shared(), dataFolder));
    }
    engine::logDebug(std::string("host services: ") + (g_Desktop ? "the desktop host" : host));
    Loom::Current();
    MobileManager::RegisterTemplates();
    if (g_Desktop) {
        DesktopScreen::create(DesktopHost::shared());
        if (analytics) {
            AnalyticsSink::use(std::make_shared<AnalyticsFile>(dataFolder / "analytics.jsonl"));
        }
    }
    // The keys are read whenever the hook is called, on either kind of host.
    TarvoExitAd::setBackKeyHook([] {
        return engine::Input::keyPressed(engine::Input::Key::Back) ||
               engine::Input::keyPressed(engine::Input::Key::Escape);
    });
}

void PlatformServices::ensureAdsRoot() {
    if (TarvoAds::instance) {
        return;
    }
    // Made switched off so that its settings could be set before it wakes (the defaults serve).
    engine::GameObject* object = engine::GameObject::create("TarvoAds");
    object->setActive(false);
    object->addComponent<TarvoAds>();
    object->setActive(true);
}

void PlatformServices::reset() {
    DesktopHost::resetToStartup();
    Loom::resetToStartup();
    AnalyticsSink::resetToStartup();
    TarvoExitAd::resetToStartup();
    TarvoAds::resetToStartup();
    // Puts the default bridges back so that none of the desktop family stays in use after its host
    // was reset.
    BridgeImplementations::use(BridgeImplementations::defaults());
    g_Desktop = false;
}

void PlatformServices::beforeFrame() {
    // Only headless runs wait here; with a window the answers arrive in their own time.
    if (g_Desktop && g_Headless) {
        // What the game asked for last frame is answered before this one, whatever the threads do.
        DesktopHost::shared().drain();
    }
}

bool PlatformServices::onDesktopHost() {
    return g_Desktop;
}

void PlatformServices::answerVideos(DesktopHost::VideoOutcome outcome) {
    // Stored before the host is checked, so a choice made before start is still passed on by it.
    g_VideoOutcome = outcome;
    if (!g_Desktop) {
        return;
    }
    DesktopHost::shared().answerVideosFromNow(outcome);
}

} // namespace roadlet::app
