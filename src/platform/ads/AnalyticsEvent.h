#pragma once
// One analytics event as the facade hands it to the sink: what kind it is and its values. Fields a
// kind does not use stay empty (0 for numbers).

#include <string>
#include <string_view>

namespace roadlet {

struct AnalyticsEvent {
    enum class Kind {
        Label,       // EventLabel(eventID, label)
        Map,         // EventMap(eventID, key, attribute, value)
        LevelStart,  // StartLevel(label)
        LevelFail,   // FailLevel(label)
        LevelFinish, // FinishLevel(label)
        Attribution, // the TarvoAF... events: eventID is the event's name, value its level if any
    };

    Kind kind = Kind::Label;
    std::string eventID;
    std::string label;
    std::string key;
    std::string attribute;
    long long value = 0;

    bool operator==(const AnalyticsEvent&) const = default;
};

// "label", "map", "level_start", "level_fail", "level_finish", "attribution".
std::string_view toString(AnalyticsEvent::Kind kind);

} // namespace roadlet
