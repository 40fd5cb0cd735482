/*
 * Holds the process-wide family of bridge factories and switches it. chooseAtStartup picks a
 * family and hands it to use, which stores it and drops the shared bridges. Bridge classes such as
 * BannerAdBridge then read their factory through current when they next make a bridge.
 */
#include "bridge/BridgeImplementations.h"

#include "bridge/AppRaterBridge.h"
#include "bridge/BannerAdBridge.h"
#include "bridge/DLVideoAdBridge.h"
#include "bridge/ExitAdBridge.h"
#include "bridge/GABridge.h"
#include "bridge/InterstitialAdBridge.h"
#include "bridge/VideoAdBridge.h"
#include "engine/Log.h"

#if ROADLET_BRIDGE_JNI
#include "bridge/android/AndroidBridges.h"
#include "bridge/jni/JavaHost.h"
#endif

namespace roadlet {

namespace {
// Built on the first call, so current() already gives the defaults before chooseAtStartup has run.
BridgeImplementations& chosen() {
    static BridgeImplementations family = BridgeImplementations::defaults();
    return family;
}
} // namespace

BridgeImplementations BridgeImplementations::defaults() {
    BridgeImplementations d;
    d.videoAd = [] { return std::make_unique<VideoAdBridge>(); };
    d.interstitialAd = [] { return std::make_unique<InterstitialAdBridge>(); };
    d.bannerAd = [] { return std::make_unique<BannerAdBridge>(); };
    d.dlVideoAd = [] { return std::make_unique<DLVideoAdBridge>(); };
    d.exitAd = [] { return std::make_unique<ExitAdBridge>(); };
    d.appRater = [] { return std::make_unique<AppRaterBridge>(); };
    d.ga = [] { return std::make_unique<GABridge>(); };
    return d;
}

const BridgeImplementations& BridgeImplementations::current() {
    return chosen();
}

void BridgeImplementations::use(BridgeImplementations family) {
    chosen() = std::move(family);
    // A shared bridge may come from the old family, so it is dropped once the new one is stored.
    // References kept from Instance() end here, while an ad object such as DLVideoAd keeps the
    // bridge it owns.
    VideoAdBridge::resetInstance();
    InterstitialAdBridge::resetInstance();
    BannerAdBridge::resetInstance();
    DLVideoAdBridge::resetInstance();
    ExitAdBridge::resetInstance();
    AppRaterBridge::resetInstance();
    GABridge::resetInstance();
}

const char* BridgeImplementations::chooseAtStartup() {
#if ROADLET_BRIDGE_JNI
    if (jni::JavaHost::attached()) {
        // Returning from this branch keeps the defaults below from replacing the Android family.
        use(androidBridges());
        engine::logInfo("host bridge: Android host");
        return "android";
    }
#endif
    use(defaults());
    engine::logDebug("host bridge: no Java host attached");
    return "default";
}

} // namespace roadlet
