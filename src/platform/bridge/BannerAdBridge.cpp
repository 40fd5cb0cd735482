/*
 * Builds banner bridges with the factory of the family in use; a do-nothing bridge takes over when
 * that factory is empty or returns null.
 */
#include "bridge/BannerAdBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IBannerAdBridge> BannerAdBridge::createInstance() {
    const auto& make = BridgeImplementations::current().bannerAd;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<BannerAdBridge>();
}

IBannerAdBridge& BannerAdBridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
