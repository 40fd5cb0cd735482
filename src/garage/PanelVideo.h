#pragma once
// The rewarded video as the garage's panels ask for it: the panel locks itself, the video plays,
// and exactly one of three endings follows. Watched to the end: the daily video task counts one,
// then `watched` runs (it pays and normally closes the panel). Closed early: "VIDEO PLAY
// FAILURE!". No video (or no advertising in this scene): "NO AVAILABLE VIDEOS!". The panel is
// unlocked in the two failures, then `failed` runs (a panel with a timer starts it again); an
// ending that comes after the panel is gone does nothing. Every panel that pays for a video asks
// through here.

#include <functional>

namespace roadlet {

class UIPanel;

class PanelVideo {
public:
    PanelVideo() = delete;

    static void request(UIPanel& panel, std::function<void()> watched, std::function<void()> failed = {});
};

} // namespace roadlet
