#pragma once
// The desktop host's answers for the promotional video window, handed to its ad object on the main thread.

#include "bridge/DLVideoAd.h"
#include "bridge/desktop/DesktopListener.h"

#include <memory>

namespace roadlet {

class DesktopPromoListener : public DesktopListener {
public:
    explicit DesktopPromoListener(std::shared_ptr<LiveLink<DLVideoAd>> link) : m_Link(std::move(link)) {}

protected:
    void deliver(const DesktopAnswer& answer) override;

private:
    std::shared_ptr<LiveLink<DLVideoAd>> m_Link;
};

} // namespace roadlet
