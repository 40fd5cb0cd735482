/*
 * Turns the loaded, click and error answers into the promo ad's callbacks and ignores others; the
 * error text is copied, since its callback runs later on the main thread.
 */
#include "bridge/desktop/DesktopPromoListener.h"

#include <string>

namespace roadlet {

void DesktopPromoListener::deliver(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    switch (answer.event) {
    case E::Loaded:
        queueField(m_Link, &DLVideoAd::dlVideoAdLoaded);
        break;
    case E::Click:
        queueField(m_Link, &DLVideoAd::dlVideoAdClicked);
        break;
    case E::Error:
        queueField(m_Link, &DLVideoAd::dlVideoAdError, std::string(answer.message));
        break;
    default:
        break;
    }
}

} // namespace roadlet
