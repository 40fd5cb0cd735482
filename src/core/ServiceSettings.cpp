/*
 * Loads the service settings on demand and keeps one copy for the process. The first call to
 * current reads the data file, fromJson lays its entries over the defaults, and use stores the
 * result and hands the secret to the sealed store. Going through obscuredStore takes the same
 * path, so the secret is set before the store is returned.
 */
#include "core/ServiceSettings.h"

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/ObscuredStore.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace roadlet {
namespace {

std::optional<ServiceSettings>& inForce() {
    static std::optional<ServiceSettings> settings;
    // The comma expression gives the void add call a value, so initialising this static registers
    // the reset once, on first access.
    static const bool registered = (StaticResets::add(&ServiceSettings::resetToStartup), true);
    (void)registered;
    return settings;
}

} // namespace

ServiceSettings ServiceSettings::fromJson(std::string_view text) {
    return fromJson(text, ServiceSettings{});
}

ServiceSettings ServiceSettings::fromJson(std::string_view text, const ServiceSettings& base) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Trace::LogError("services.json: not a JSON object; the services keep their defaults");
        return base;
    }
    // Entries go into a copy, so one bad entry discards those read before it and base comes back
    // whole.
    ServiceSettings out = base;
    try {
        if (json.contains("daytimeServers")) {
            out.daytimeServers = json.at("daytimeServers").get<std::vector<std::string>>();
        }
        if (json.contains("daytimePort")) {
            // Read as int so the range is checked before narrowing: 70000 would otherwise wrap to
            // 4464.
            int port = json.at("daytimePort").get<int>();
            if (port <= 0 || port > 65535) {
                throw std::out_of_range("daytimePort");
            }
            out.daytimePort = static_cast<std::uint16_t>(port);
        }
        if (json.contains("daytimeTimeoutMs")) {
            out.daytimeTimeoutMs = std::max(1, json.at("daytimeTimeoutMs").get<int>());
        }
        if (json.contains("daytimeQueryRepeats")) {
            out.daytimeQueryRepeats = std::max(0, json.at("daytimeQueryRepeats").get<int>());
        }
        if (json.contains("obscuredStoreSecret")) {
            out.obscuredStoreSecret = json.at("obscuredStoreSecret").get<std::string>();
        }
    } catch (const std::exception& e) {
        Trace::LogError(std::string("services.json: ") + e.what() + "; the services keep their defaults");
        return base;
    }
    return out;
}

const ServiceSettings& ServiceSettings::current() {
    // This refers to the stored object itself, so the call to use below fills what is returned; a
    // reset ends that object's life.
    std::optional<ServiceSettings>& settings = inForce();
    if (!settings) {
        std::optional<std::string> text = engine::Resources::loadText("services");
        use(text ? fromJson(*text) : ServiceSettings{});
    }
    return *settings;
}

void ServiceSettings::use(ServiceSettings settings) {
    // Must precede the move below, which may empty the string.
    engine::ObscuredStore::setSecret(settings.obscuredStoreSecret);
    inForce() = std::move(settings);
}

engine::ObscuredStore& ServiceSettings::obscuredStore() {
    current();
    return engine::ObscuredStore::shared();
}

void ServiceSettings::resetToStartup() {
    inForce().reset();
    engine::ObscuredStore::resetToStartup();
}

} // namespace roadlet
