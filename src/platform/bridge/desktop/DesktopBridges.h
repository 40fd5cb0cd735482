#pragma once
// The desktop family of bridge implementations: every contract on top of a desktop host. The
// analytics go to `<dataFolder>/analytics.jsonl` (none without a data folder, or with the host's
// `analytics = off`). To run the game on it:
//     BridgeImplementations::use(DesktopBridges::family(DesktopHost::shared(), dataFolder));

#include "bridge/BridgeImplementations.h"
#include "bridge/desktop/DesktopHost.h"

#include <filesystem>
#include <optional>

namespace roadlet {

struct DesktopBridges {
    static BridgeImplementations family(DesktopHost& host,
                                        const std::optional<std::filesystem::path>& dataFolder);
};

} // namespace roadlet
