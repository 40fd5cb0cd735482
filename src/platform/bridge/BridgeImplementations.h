#pragma once
// Which implementation of the bridge contracts the game runs on: the do-nothing defaults, the
// Android host's (through JNI), or another host's. One family is chosen at start-up; every ad object
// made afterwards gets its bridge from it.

#include "bridge/IAppRaterBridge.h"
#include "bridge/IBannerAdBridge.h"
#include "bridge/IDLVideoAdBridge.h"
#include "bridge/IExitAdBridge.h"
#include "bridge/IGABridge.h"
#include "bridge/IInterstitialAdBridge.h"
#include "bridge/IVideoAdBridge.h"

#include <functional>
#include <memory>

namespace roadlet {

struct BridgeImplementations {
    template <class I>
    using Factory = std::function<std::unique_ptr<I>()>;

    // A factory left empty falls back to the do-nothing default.
    Factory<IVideoAdBridge> videoAd;
    Factory<IInterstitialAdBridge> interstitialAd;
    Factory<IBannerAdBridge> bannerAd;
    Factory<IDLVideoAdBridge> dlVideoAd;
    Factory<IExitAdBridge> exitAd;
    Factory<IAppRaterBridge> appRater;
    Factory<IGABridge> ga;

    // The do-nothing defaults.
    static BridgeImplementations defaults();
    static const BridgeImplementations& current();
    // Switches every contract to `family`; the Instances are made again on next use.
    static void use(BridgeImplementations family);

    // The start-up choice, in one place: the Android implementations when a Java host is attached,
    // else the defaults. Returns the name of what it chose ("android" or "default").
    static const char* chooseAtStartup();
};

} // namespace roadlet
