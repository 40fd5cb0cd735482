#pragma once
// The analytics events the facade collects (labels, maps, level events, attribution), one JSON line
// each, appended to a file in the data folder beside the host analytics' own lines. A failed write is
// logged once; every later event is still tried.

#include "ads/AnalyticsSink.h"

#include <filesystem>

namespace roadlet::app {

class AnalyticsFile final : public AnalyticsSink {
public:
    explicit AnalyticsFile(std::filesystem::path file);
    void write(const AnalyticsEvent& event) override;

private:
    std::filesystem::path m_File;
    bool m_Warned = false;
};

} // namespace roadlet::app
