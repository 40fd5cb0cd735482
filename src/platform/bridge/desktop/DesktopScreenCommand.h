#pragma once
// What the desktop host asks the game window to show or take down, taken by the screen
// (DesktopScreen) on the main thread. `slot` names the ad object the overlay belongs to.

#include "bridge/AdPosition.h"

namespace roadlet {

struct DesktopScreenCommand {
    enum class What {
        ShowVideo,        // `seconds` long; `scripted` says how it ends without a player
        ShowInterstitial, // `scripted` Closed: taken down at once
        ShowBanner,       // at `edge`, or at (`x`, `y`) when `atPoint`
        HideBanner,
        ShowPromo, // at (`x`, `y`)
        HidePromo,
        ShowExit,
        HideExit,
        ShowRating,
        Forget, // the ad object is gone: whatever it shows goes too
    };
    enum class Scripted { No, Watched, Closed };
    DesktopScreenCommand() = default;
    DesktopScreenCommand(What w, int forSlot) : what(w), slot(forSlot) {}

    What what = What::Forget;
    int slot = 0;
    float seconds = 0.0f;
    Scripted scripted = Scripted::No;
    AdPosition edge = AdPosition::Bottom;
    bool atPoint = false;
    int x = 0;
    int y = 0;
};

} // namespace roadlet
