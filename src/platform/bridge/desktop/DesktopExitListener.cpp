/*
 * Sorts the host's answers for an exit dialog into the callback fields of its ad object, reached
 * through the link.
 */
#include "bridge/desktop/DesktopExitListener.h"

namespace roadlet {

void DesktopExitListener::deliver(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    switch (answer.event) {
    case E::Loaded:
        queueField(m_Link, &ExitAd::exitAdReceived);
        break;
    case E::Present:
        queueField(m_Link, &ExitAd::exitAdPresent);
        break;
    case E::Click:
        queueField(m_Link, &ExitAd::exitAdClicked);
        break;
    case E::Exit:
        queueField(m_Link, &ExitAd::exitAdExit);
        break;
    case E::Cancel:
        queueField(m_Link, &ExitAd::exitAdCancel);
        break;
    case E::Dismissed:
        queueField(m_Link, &ExitAd::exitAdDismissed);
        break;
    case E::Error:
        // Only the code goes on to the callback; the answer's message text is not passed.
        queueField(m_Link, &ExitAd::exitAdError, answer.code);
        break;
    // Answers of the video kind, such as Start or End, have no field here and are dropped.
    default:
        break;
    }
}

} // namespace roadlet
