#pragma once
// The desktop host's answers for a rewarded video, handed to its ad object on the main thread.

#include "bridge/VideoAd.h"
#include "bridge/desktop/DesktopListener.h"

#include <memory>

namespace roadlet {

class DesktopVideoListener : public DesktopListener {
public:
    explicit DesktopVideoListener(std::shared_ptr<LiveLink<VideoAd>> link) : m_Link(std::move(link)) {}

protected:
    void deliver(const DesktopAnswer& answer) override;

private:
    std::shared_ptr<LiveLink<VideoAd>> m_Link;
};

} // namespace roadlet
