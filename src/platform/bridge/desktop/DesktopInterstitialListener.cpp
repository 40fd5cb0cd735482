#include "bridge/desktop/DesktopInterstitialListener.h"

namespace roadlet {

void DesktopInterstitialListener::deliver(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    switch (answer.event) {
    case E::Present:
        queueField(m_Link, &InterstitialAd::interstitialAdPresent);
        break;
    case E::Click:
        queueField(m_Link, &InterstitialAd::interstitialAdClicked);
        break;
    case E::Dismissed:
        queueField(m_Link, &InterstitialAd::interstitialAdDismissed);
        break;
    case E::Error:
        queueField(m_Link, &InterstitialAd::interstitialAdShowError, answer.code);
        break;
    default:
        break; // a fill has no answer of its own: it shows, or fails, when asked to show
    }
}

} // namespace roadlet
