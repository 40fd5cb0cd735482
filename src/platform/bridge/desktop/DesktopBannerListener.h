#pragma once
// The desktop host's answers for a banner, handed to its ad object on the main thread.

#include "bridge/BannerAd.h"
#include "bridge/desktop/DesktopListener.h"

#include <memory>

namespace roadlet {

class DesktopBannerListener : public DesktopListener {
public:
    explicit DesktopBannerListener(std::shared_ptr<LiveLink<BannerAd>> link) : m_Link(std::move(link)) {}

protected:
    void deliver(const DesktopAnswer& answer) override;

private:
    std::shared_ptr<LiveLink<BannerAd>> m_Link;
};

} // namespace roadlet
