#pragma once
// The rating dialog on the desktop host: shown when asked, once the first-show hours since start-up
// have passed, until the player rates.

#include "bridge/IAppRaterBridge.h"
#include "bridge/desktop/DesktopHost.h"

namespace roadlet {

class DesktopAppRaterBridge : public IAppRaterBridge {
public:
    explicit DesktopAppRaterBridge(DesktopHost& host) : m_Host(host) {}
    void ShowRatingDialog() override { m_Host.showRatingDialog(); }
    void SetFirstShowTime(int hours) override { m_Host.setRatingFirstShowHours(hours); }

private:
    DesktopHost& m_Host;
};

} // namespace roadlet
