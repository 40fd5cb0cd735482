/*
 * Supplies the analytics bridge from the current family's factory or, when that gives none, from
 * the do-nothing class; Instance keeps one until resetInstance.
 */
#include "bridge/GABridge.h"

#include "bridge/BridgeImplementations.h"

namespace roadlet {

std::unique_ptr<IGABridge> GABridge::createInstance() {
    const auto& make = BridgeImplementations::current().ga;
    if (make) {
        if (auto bridge = make()) {
            return bridge;
        }
    }
    return std::make_unique<GABridge>();
}

IGABridge& GABridge::Instance() {
    if (!s_Instance) {
        s_Instance = createInstance();
    }
    return *s_Instance;
}

} // namespace roadlet
