#pragma once
// Where the labelled, mapped, level and attribution analytics events go. The host's analytics take
// only the level numbers (TarvoGA); these events have no host service, so the platform manager
// hands them to the sink the application plugged in (a desktop host writes them out, a test
// collects them). With no sink they are dropped. Main thread only.

#include "ads/AnalyticsEvent.h"

#include <memory>

namespace roadlet {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void write(const AnalyticsEvent& event) = 0;

    // Plugs `sink` in (null: events are dropped from now on).
    static void use(std::shared_ptr<AnalyticsSink> sink);
    // Hands `event` to the plugged-in sink, if any.
    static void send(const AnalyticsEvent& event);
    static void resetToStartup();
};

} // namespace roadlet
