/*
 * Fills a table with one maker for each kind of bridge. Nothing is built here: a bridge comes into
 * being when its maker is called, as VideoAdBridge::createInstance does with videoAd.
 */
#include "bridge/android/AndroidBridges.h"

#include "bridge/android/AppRaterBridgeAndroid.h"
#include "bridge/android/BannerAdBridgeAndroid.h"
#include "bridge/android/DLVideoAdBridgeAndroid.h"
#include "bridge/android/ExitAdBridgeAndroid.h"
#include "bridge/android/GABridgeAndroid.h"
#include "bridge/android/InterstitialAdBridgeAndroid.h"
#include "bridge/android/VideoAdBridgeAndroid.h"

namespace roadlet {

BridgeImplementations androidBridges() {
    BridgeImplementations a;
    // The makers capture nothing and return a new, caller-owned bridge on each call, so two ads
    // never share one through this table.
    a.videoAd = [] { return std::make_unique<VideoAdBridgeAndroid>(); };
    a.interstitialAd = [] { return std::make_unique<InterstitialAdBridgeAndroid>(); };
    a.bannerAd = [] { return std::make_unique<BannerAdBridgeAndroid>(); };
    a.dlVideoAd = [] { return std::make_unique<DLVideoAdBridgeAndroid>(); };
    a.exitAd = [] { return std::make_unique<ExitAdBridgeAndroid>(); };
    a.appRater = [] { return std::make_unique<AppRaterBridgeAndroid>(); };
    a.ga = [] { return std::make_unique<GABridgeAndroid>(); };
    return a;
}

} // namespace roadlet
