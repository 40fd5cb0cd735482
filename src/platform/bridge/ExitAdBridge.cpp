/*
 * Makes exit dialog bridges, with the do-nothing class as fallback for an empty or failing
 * factory.
 */
#include "bridge/ExitAdBridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IExitAdBridge> ExitAdBridge::createInstance() {
    const auto& make = BridgeImplementations::current().exitAd;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<ExitAdBridge>();
}

IExitAdBridge& ExitAdBridge::Instance() {
    // Made late, so the bridge follows the family in use at this call.
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
