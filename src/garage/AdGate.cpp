/*
 * Passes video requests to a replaceable host and answers them itself when none is set. Analytics
 * events are only written to the debug log. The host lives in one static slot that setVideoHost
 * fills and resetToStartup empties.
 */
#include "garage/AdGate.h"

#include "core/StaticResets.h"
#include "core/Trace.h"

#include <string>

namespace roadlet {
namespace {

AdGate::VideoHost& videoHost() {
    // Function-local statics are built on first use, so the slot is ready even for callers in
    // other static initialisers. The reset is registered at that same moment.
    static AdGate::VideoHost host;
    static const bool registered = (StaticResets::add(&AdGate::resetToStartup), true);
    (void)registered;
    return host;
}

} // namespace

void AdGate::ShowRewardedVideo(Closed closed, NotFill notFill) {
    VideoHost& host = videoHost();
    if (!host) {
        Trace::Log("rewarded video: no advertising service, no video available");
        // An empty std::function throws when called, so a caller without a callback is let through
        // quietly.
        if (notFill) {
            notFill();
        }
        return;
    }
    // A copy: the host may replace itself while it answers.
    VideoHost current = host;
    current(std::move(closed), std::move(notFill));
}

void AdGate::setVideoHost(VideoHost host) {
    videoHost() = std::move(host);
}

bool AdGate::hasVideoHost() {
    return static_cast<bool>(videoHost());
}

void AdGate::EventLabel(std::string_view event, std::string_view label) {
    Trace::LogDebug("analytics: " + std::string(event) + " / " + std::string(label));
}

void AdGate::EventMap(std::string_view event, std::string_view key, std::string_view value, int id) {
    Trace::LogDebug("analytics: " + std::string(event) + " {" + std::string(key) + ": " + std::string(value) +
                    "} #" + std::to_string(id));
}

void AdGate::resetToStartup() {
    videoHost() = nullptr;
}

} // namespace roadlet
