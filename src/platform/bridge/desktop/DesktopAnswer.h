#pragma once
// One answer of the desktop host's ad service to the game, as a real SDK's listener hears it: what
// happened and the values it carries.

#include <string>

namespace roadlet {

struct DesktopAnswer {
    enum class Event {
        Playable,  // video: a video is loaded
        Loaded,    // banner, promotional window, exit dialog: loaded
        Error,     // a load or a showing failed: `code` (for banner and promo also `message`)
        Start,     // video on screen
        Present,   // interstitial or exit dialog on screen
        Click,     // the player clicked the ad
        Completed, // video watched to the end
        Close,     // video closed
        End,       // video over: `successfulView`, `clicked`
        Dismissed, // interstitial or exit dialog gone
        Exit,      // exit dialog: the player wants to quit
        Cancel,    // exit dialog: the player stays
    };
    DesktopAnswer() = default;
    DesktopAnswer(Event e, int errorCode = 0) : event(e), code(errorCode) {}

    Event event = Event::Error;
    int code = 0;
    std::string message;
    bool successfulView = false;
    bool clicked = false;
};

const char* desktopAnswerName(DesktopAnswer::Event event);

} // namespace roadlet
