/*
 * Writes each event as a JSON object on its own line, opening the file anew for every event so
 * that no handle is kept between writes.
 */
#include "AnalyticsFile.h"

#include "engine/CalendarClock.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace roadlet::app {

AnalyticsFile::AnalyticsFile(std::filesystem::path file) : m_File(std::move(file)) {}

void AnalyticsFile::write(const AnalyticsEvent& event) {
    nlohmann::json line = {{"time", engine::CalendarClock::current().utcSeconds()},
                           {"kind", toString(event.kind)},
                           {"event", event.eventID}};
    // Empty texts and a zero value are left out, so a reader must take a missing "value" as 0.
    if (!event.label.empty()) {
        line["label"] = event.label;
    }
    if (!event.key.empty()) {
        line["key"] = event.key;
    }
    if (!event.attribute.empty()) {
        line["attribute"] = event.attribute;
    }
    if (event.value != 0) {
        line["value"] = event.value;
    }
    std::ofstream out(m_File, std::ios::app);
    out << line.dump() << '\n';
    // Flushing first makes a failed write show in the stream state tested next; a failed open
    // shows there too.
    out.flush();
    if (!out && !m_Warned) {
        m_Warned = true;
        engine::logWarning("analytics: cannot write to " + m_File.string() + "; events are not recorded");
    }
}

} // namespace roadlet::app
