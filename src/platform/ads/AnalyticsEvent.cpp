/*
 * Maps each event kind to a lower-case name; the views point at string literals, so they never
 * dangle.
 */
#include "ads/AnalyticsEvent.h"

namespace roadlet {

std::string_view toString(AnalyticsEvent::Kind kind) {
    switch (kind) {
    case AnalyticsEvent::Kind::Label:
        return "label";
    case AnalyticsEvent::Kind::Map:
        return "map";
    case AnalyticsEvent::Kind::LevelStart:
        return "level_start";
    case AnalyticsEvent::Kind::LevelFail:
        return "level_fail";
    case AnalyticsEvent::Kind::LevelFinish:
        return "level_finish";
    case AnalyticsEvent::Kind::Attribution:
        return "attribution";
    }
    // Reached only for a value cast from outside the enumerators.
    return "unknown";
}

} // namespace roadlet
