/*
 * Builds the set of factories from which the game gets its desktop bridges. Each factory makes a
 * new bridge when called; the ad and rating bridges all share the one host, while the analytics
 * bridge gets a file path and a switch instead.
 */
#include "bridge/desktop/DesktopBridges.h"

#include "bridge/desktop/DesktopAppRaterBridge.h"
#include "bridge/desktop/DesktopBannerAdBridge.h"
#include "bridge/desktop/DesktopDLVideoAdBridge.h"
#include "bridge/desktop/DesktopExitAdBridge.h"
#include "bridge/desktop/DesktopGABridge.h"
#include "bridge/desktop/DesktopInterstitialAdBridge.h"
#include "bridge/desktop/DesktopVideoAdBridge.h"

namespace roadlet {

BridgeImplementations DesktopBridges::family(DesktopHost& host,
                                             const std::optional<std::filesystem::path>& dataFolder) {
    BridgeImplementations f;
    // The lambdas copy this pointer, so the host must outlive the factories and every bridge they
    // make.
    DesktopHost* h = &host;
    f.videoAd = [h] { return std::make_unique<DesktopVideoAdBridge>(*h); };
    f.interstitialAd = [h] { return std::make_unique<DesktopInterstitialAdBridge>(*h); };
    f.bannerAd = [h] { return std::make_unique<DesktopBannerAdBridge>(*h); };
    f.dlVideoAd = [h] { return std::make_unique<DesktopDLVideoAdBridge>(*h); };
    f.exitAd = [h] { return std::make_unique<DesktopExitAdBridge>(*h); };
    f.appRater = [h] { return std::make_unique<DesktopAppRaterBridge>(*h); };
    // Analytics need both a data folder and the setting. The setting is read once here, so
    // changing it later does not reach bridges made by this set.
    const bool analytics = dataFolder.has_value() && host.settings().analytics;
    // Without a folder the path is empty, but the switch above is then false as well.
    const std::filesystem::path file =
        dataFolder ? *dataFolder / DesktopGABridge::kFileName : std::filesystem::path();
    f.ga = [file, analytics] { return std::make_unique<DesktopGABridge>(file, analytics); };
    return f;
}

} // namespace roadlet
