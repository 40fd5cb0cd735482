#include "bridge/desktop/DesktopVideoListener.h"

namespace roadlet {

void DesktopVideoListener::deliver(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    switch (answer.event) {
    case E::Playable:
        // At once, on this thread: a Show asked before the queued callback runs finds it playable.
        m_Link->with([](VideoAd& ad) { ad.isAdPlayable.store(true); });
        queueField(m_Link, &VideoAd::videoAdPlayable);
        break;
    case E::Start:
        queueField(m_Link, &VideoAd::videoAdStart);
        break;
    case E::Click:
        queueField(m_Link, &VideoAd::videoAdClick);
        break;
    case E::Completed:
        queueField(m_Link, &VideoAd::videoAdCompleted);
        break;
    case E::Close:
        queueField(m_Link, &VideoAd::videoAdClose);
        break;
    case E::End:
        queueField(m_Link, &VideoAd::videoAdEnd, answer.successfulView, answer.clicked);
        break;
    case E::Error:
        queueField(m_Link, &VideoAd::videoAdError, answer.code);
        break;
    default:
        break; // not a video's answer
    }
}

} // namespace roadlet
