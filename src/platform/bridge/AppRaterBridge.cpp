/*
 * Builds the shared rating bridge on first use and keeps it until it is reset.
 */
#include "bridge/AppRaterBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IAppRaterBridge> AppRaterBridge::createInstance() {
    const auto& make = BridgeImplementations::current().appRater;
    // A missing factory and one that returns null both lead to the do-nothing bridge, so Instance
    // has an object to dereference.
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<AppRaterBridge>();
}

IAppRaterBridge& AppRaterBridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
