/*
 * Chooses the bridge behind a promotional video window: the current family's factory is tried
 * first, and an empty factory or a null result gives the do-nothing bridge.
 */
#include "bridge/DLVideoAdBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IDLVideoAdBridge> DLVideoAdBridge::createInstance() {
    const auto& make = BridgeImplementations::current().dlVideoAd;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<DLVideoAdBridge>();
}

IDLVideoAdBridge& DLVideoAdBridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
