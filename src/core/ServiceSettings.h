#pragma once
// The settings of the game's services, read from the data file "services.json" on first use:
//
//   {"daytimeServers": ["name or address", ...],  the network clock's DAYTIME servers, in order
//    "daytimePort": 13,                           their port
//    "daytimeTimeoutMs": 3000,                    connect and receive time-out
//    "daytimeQueryRepeats": 2,                    repeats after a reply that is not a DAYTIME line
//    "obscuredStoreSecret": ""}                   the sealed store's secret; empty: the built-in one
//
// A missing file or entry keeps its default. No server is listed by default: then the network clock
// reports at once that it has no network.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

namespace engine {
class ObscuredStore;
}

struct ServiceSettings {
    std::vector<std::string> daytimeServers;
    std::uint16_t daytimePort = 13;
    int daytimeTimeoutMs = 3000;
    int daytimeQueryRepeats = 2;
    std::string obscuredStoreSecret;

    // Entries of the text over `base`; a text that is not such a JSON object logs and gives `base`.
    static ServiceSettings fromJson(std::string_view text, const ServiceSettings& base);
    static ServiceSettings fromJson(std::string_view text);

    // The settings in force: the data file's, read on first use, or those given to `use`.
    static const ServiceSettings& current();
    // Puts settings in force (tests, or a host that knows better) and gives the sealed store its secret.
    static void use(ServiceSettings settings);
    // The sealed store, with the secret of the settings in force.
    static engine::ObscuredStore& obscuredStore();
    static void resetToStartup();
};

} // namespace roadlet
