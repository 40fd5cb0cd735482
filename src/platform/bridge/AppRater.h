#pragma once
// The host's rating dialog, reached through the chosen rating bridge.

namespace roadlet {

class AppRater {
public:
    static void ShowRatingDialog();
    static void SetFirstShowTime(int hours);
};

} // namespace roadlet
