#pragma once
// The automatic retry of a rewarded video's load and an interstitial's fill: after a failure (or
// whatever else the wrapper says) a countdown of `preloadTime` seconds of real frame time runs, and
// when it is done the wrapper loads again and one attempt of the budget is spent. The countdown only
// starts while preloading is on and the budget is above 0. The wrapper decides when counting is
// allowed at all (a host object, nothing playable yet).

namespace roadlet {

class TarvoPreload {
public:
    bool usePreload = false;
    float preloadTime = 0.0f;
    // The budget restored after a success, and what is left of it.
    int preLoadLimitTime = 0;
    int currentPreLoadLimitTime = 0;
    // Seconds counted so far towards the next attempt, and whether a countdown runs.
    float currentPreloadTime = 0.0f;
    bool startPreload = false;

protected:
    // The settings copied; with preloading on, a full budget and a countdown at 0.
    void initPreload(bool use, float seconds, int limit);
    // `reset`: the budget restored, else spent (what Prepare does).
    void setBudget(bool reset) { currentPreLoadLimitTime = reset ? preLoadLimitTime : 0; }
    void startCountdown();
    void stopCountdown();
    // Counts this frame's real time; true (countdown over, one attempt spent) when it is time to load.
    bool countdownDone();
    // Budget and countdown to nothing (Dispose).
    void clearPreload();
};

} // namespace roadlet
