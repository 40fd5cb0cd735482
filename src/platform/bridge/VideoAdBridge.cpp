/*
 * Uses the chosen implementation's maker when it is set and yields a bridge, and otherwise falls
 * back to the do-nothing one, so the result is never null.
 */
#include "bridge/VideoAdBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IVideoAdBridge> VideoAdBridge::createInstance() {
    const auto& make = BridgeImplementations::current().videoAd;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<VideoAdBridge>();
}

IVideoAdBridge& VideoAdBridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
