#pragma once
// Bridges that write down every operation they are asked for ("Video.Create(7)"), to check what
// the ad objects and the static facades hand to their bridge.

#include "bridge/BridgeImplementations.h"

#include <memory>
#include <string>
#include <vector>

namespace roadlet::testing {

struct BridgeCalls {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
};

// Every contract's factory writes into `log`; banners answer 320 x 50, the promotional video is
// ready.
BridgeImplementations recordingBridges(std::shared_ptr<BridgeCalls> log);

} // namespace roadlet::testing
