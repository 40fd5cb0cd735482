/*
 * Counts frame time towards the next load attempt and spends a limited budget on it. A derived
 * class arms it with startCountdown and polls countdownDone once a frame; when that returns true,
 * the class must do the load itself.
 */
#include "ads/TarvoPreload.h"

#include "engine/Time.h"

namespace roadlet {

void TarvoPreload::initPreload(bool use, float seconds, int limit) {
    usePreload = use;
    preloadTime = seconds;
    preLoadLimitTime = limit;
    startPreload = false;
    if (usePreload) {
        currentPreloadTime = 0.0f;
        currentPreLoadLimitTime = preLoadLimitTime;
    }
}

void TarvoPreload::startCountdown() {
    if (!usePreload || currentPreLoadLimitTime <= 0) {
        return;
    }
    // Starting again during a countdown begins the wait anew.
    currentPreloadTime = 0.0f;
    startPreload = true;
}

void TarvoPreload::stopCountdown() {
    currentPreloadTime = 0.0f;
    startPreload = false;
}

bool TarvoPreload::countdownDone() {
    if (!startPreload || !usePreload || currentPreLoadLimitTime <= 0) {
        return false;
    }
    // Real frame time: the host's service keeps its own time while the game is paused.
    currentPreloadTime += engine::Time::unscaledDeltaTime();
    // With preloadTime 5 and frames of 2 s, the sums are 2, 4 and 6, so the third frame is due;
    // the extra second is dropped.
    if (currentPreloadTime < preloadTime) {
        return false;
    }
    currentPreloadTime = 0.0f;
    startPreload = false;
    currentPreLoadLimitTime -= 1;
    return true;
}

void TarvoPreload::clearPreload() {
    currentPreLoadLimitTime = 0;
    stopCountdown();
}

} // namespace roadlet
