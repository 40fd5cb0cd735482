/*
 * Maps the host's answers for a banner to the BannerAd callback fields and queues them; events
 * that a banner has no field for are dropped.
 */
#include "bridge/desktop/DesktopBannerListener.h"

#include <string>

namespace roadlet {

void DesktopBannerListener::deliver(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    switch (answer.event) {
    case E::Loaded:
        queueField(m_Link, &BannerAd::bannerAdLoaded);
        break;
    case E::Click:
        queueField(m_Link, &BannerAd::bannerAdClicked);
        break;
    case E::Error:
        // Only the message goes along, not the answer's code.
        queueField(m_Link, &BannerAd::bannerAdError, std::string(answer.message));
        break;
    default:
        break;
    }
}

} // namespace roadlet
