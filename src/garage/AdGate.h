#pragma once
// The rewarded video and the analytics events, as the garage asks for them. The advertising root
// answers once it exists in a scene; until then a video request reports that no video is available
// and analytics events go to the log only. Tests and the playtest runner stand in for the host's ad
// dialog with `setVideoHost`.

#include <functional>
#include <string_view>

namespace roadlet {

class AdGate {
public:
    using Closed = std::function<void(bool watchedToTheEnd)>;
    using NotFill = std::function<void()>;
    // Who shows rewarded videos: it must call exactly one of the two callbacks, now or later.
    using VideoHost = std::function<void(Closed closed, NotFill notFill)>;

    // Asks for a rewarded video: `closed(true)` when it was watched to the end, `closed(false)`
    // when it was closed early, `notFill()` when no video could be shown.
    static void ShowRewardedVideo(Closed closed, NotFill notFill);
    static void setVideoHost(VideoHost host);
    static bool hasVideoHost();

    // Analytics events (name and label; a named value with an id).
    static void EventLabel(std::string_view event, std::string_view label);
    static void EventMap(std::string_view event, std::string_view key, std::string_view value, int id);

    static void resetToStartup();
};

} // namespace roadlet
