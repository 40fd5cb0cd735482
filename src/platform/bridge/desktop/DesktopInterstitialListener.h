#pragma once
// The desktop host's answers for an interstitial, handed to its ad object on the main thread.

#include "bridge/InterstitialAd.h"
#include "bridge/desktop/DesktopListener.h"

#include <memory>

namespace roadlet {

class DesktopInterstitialListener : public DesktopListener {
public:
    explicit DesktopInterstitialListener(std::shared_ptr<LiveLink<InterstitialAd>> link)
        : m_Link(std::move(link)) {}

protected:
    void deliver(const DesktopAnswer& answer) override;

private:
    std::shared_ptr<LiveLink<InterstitialAd>> m_Link;
};

} // namespace roadlet
