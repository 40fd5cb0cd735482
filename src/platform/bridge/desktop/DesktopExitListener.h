#pragma once
// The desktop host's answers for the exit dialog, handed to its ad object on the main thread.

#include "bridge/ExitAd.h"
#include "bridge/desktop/DesktopListener.h"

#include <memory>

namespace roadlet {

class DesktopExitListener : public DesktopListener {
public:
    explicit DesktopExitListener(std::shared_ptr<LiveLink<ExitAd>> link) : m_Link(std::move(link)) {}

protected:
    void deliver(const DesktopAnswer& answer) override;

private:
    std::shared_ptr<LiveLink<ExitAd>> m_Link;
};

} // namespace roadlet
