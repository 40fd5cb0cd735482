#include "ads/AnalyticsSink.h"

#include "core/StaticResets.h"

namespace roadlet {

namespace {
std::shared_ptr<AnalyticsSink>& plugged() {
    static std::shared_ptr<AnalyticsSink> sink;
    static const bool registered = (StaticResets::add(&AnalyticsSink::resetToStartup), true);
    (void)registered;
    return sink;
}
} // namespace

void AnalyticsSink::use(std::shared_ptr<AnalyticsSink> sink) {
    plugged() = std::move(sink);
}

void AnalyticsSink::send(const AnalyticsEvent& event) {
    // A copy keeps the sink alive should it unplug itself while it writes.
    if (std::shared_ptr<AnalyticsSink> sink = plugged()) {
        sink->write(event);
    }
}

void AnalyticsSink::resetToStartup() {
    plugged() = nullptr;
}

} // namespace roadlet
