#pragma once
// The banner. Only an active banner is ever loaded, shown or hidden (the game's settings keep it
// off); a failed load is retried 3 s later, as often as it fails.

#include "bridge/AdPosition.h"
#include "bridge/BannerAd.h"

#include <memory>
#include <string>

namespace roadlet {

class TarvoBannerAd {
public:
    static constexpr float kRetrySeconds = 3.0f;

    TarvoBannerAd(bool isActive, int pid, AdPosition position);

    void Show();
    void Hide();
    // Shows a banner not shown yet; the host keeps it at its edge (the point is not passed on).
    void SetPosition(float x, float y);
    void Dispose();
    // The root's per-frame step: the retry countdown.
    void Update();
    float width() const { return 0.0f; }
    float height() const { return 0.0f; }

    bool isActiveBanner() const { return isActive; }
    void setIsActiveBanner(bool active) { isActive = active; }

    std::unique_ptr<BannerAd> bannerAd;
    bool isActive = false;
    bool isShow = false;
    bool startPreload = false;
    // Seconds left before the retry.
    float preloadTime = 0.0f;

private:
    void onError(const std::string& message);
};

} // namespace roadlet
