/*
 * Makes interstitial bridges from the current family's factory. InterstitialAd takes a new one for
 * each object, while Instance holds a single shared one.
 */
#include "bridge/InterstitialAdBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IInterstitialAdBridge> InterstitialAdBridge::createInstance() {
    const auto& make = BridgeImplementations::current().interstitialAd;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    // Reached when the factory is empty or returned null, so callers never get a null bridge.
    return std::make_unique<InterstitialAdBridge>();
}

IInterstitialAdBridge& InterstitialAdBridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
