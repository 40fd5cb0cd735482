#pragma once
// The exit dialog the host shows on the Back key. A failed load is retried 10 s later, at most
// 5 times in a row; a dismissal restores the 5 and loads the next one 10 s later. The host's exit
// answer quits the game.
//
// The engine reads no Back key itself: the application hands a check in with `setBackKeyHook`,
// asked once a frame; the dialog is asked for in every frame in which it reports the key pressed.

#include "bridge/ExitAd.h"

#include <functional>
#include <memory>

namespace roadlet {

class TarvoExitAd {
public:
    static constexpr int kLoadTimes = 5;
    static constexpr float kRetrySeconds = 10.0f;
    // True in the frame in which the Back key went down.
    using BackKeyHook = std::function<bool()>;

    explicit TarvoExitAd(int pid);

    void Show();
    void Fill();
    // The root's per-frame step: the retry countdown, then the Back key.
    void Update();

    // The Back key went down this frame (false while no hook is set).
    static bool backKeyPressed();
    static void setBackKeyHook(BackKeyHook hook);

    std::unique_ptr<ExitAd> exitAd;
    // Load retries left.
    int loadTimes = kLoadTimes;
    // Seconds left before the next load.
    float preloadTime = 0.0f;
    bool startPreload = false;

    static void resetToStartup();

private:
    void startCountdown();
};

} // namespace roadlet
