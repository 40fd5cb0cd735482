/*
 * Passes the exit dialog's requests to a bridge owned by the object and keeps a copy of each
 * callback beside the one registered with the bridge. Closing down runs through Dispose, which the
 * destructor calls before it severs the link.
 */
#include "bridge/ExitAd.h"

#include "bridge/ExitAdBridge.h"

namespace roadlet {

ExitAd::ExitAd(int pid)
    : objExitAd(ExitAdBridge::createInstance()), m_Link(std::make_shared<LiveLink<ExitAd>>(this)) {
    objExitAd->Create(pid, this);
}

ExitAd::~ExitAd() {
    Dispose();
    // From here on, work that still holds the link gets false from with and leaves this object
    // alone.
    m_Link->sever();
}

void ExitAd::Load() {
    objExitAd->Load();
}

void ExitAd::Fill() {
    objExitAd->Fill();
}

void ExitAd::Close() {
    objExitAd->Close();
}

void ExitAd::Show() {
    objExitAd->Show();
}

void ExitAd::AppExit() {
    objExitAd->Exit();
}

void ExitAd::Dispose() {
    if (m_Disposed) {
        return;
    }
    // Set before the call, so a Dispose reached from inside Exit returns at once.
    m_Disposed = true;
    objExitAd->Exit(); // the exit dialog's destroy
}

void ExitAd::ExitAdReceived(ExitAdBridgeCallback callback) {
    exitAdReceived = callback;
    objExitAd->OnAdReceived(std::move(callback));
}

void ExitAd::ExitAdClicked(ExitAdBridgeCallback callback) {
    exitAdClicked = callback;
    objExitAd->OnAdClicked(std::move(callback));
}

void ExitAd::ExitAdDismissed(ExitAdBridgeCallback callback) {
    exitAdDismissed = callback;
    objExitAd->OnAdDismissed(std::move(callback));
}

void ExitAd::ExitAdPresent(ExitAdBridgeCallback callback) {
    exitAdPresent = callback;
    objExitAd->OnAdPresent(std::move(callback));
}

void ExitAd::ExitAdExit(ExitAdBridgeCallback callback) {
    exitAdExit = callback;
    objExitAd->OnAdExit(std::move(callback));
}

void ExitAd::ExitAdCanceled(ExitAdBridgeCallback callback) {
    // The field is named exitAdCancel, while the method and the registration say Canceled.
    exitAdCancel = callback;
    objExitAd->OnAdCanceled(std::move(callback));
}

void ExitAd::ExitAdError(ExitAdErrorCallback callback) {
    exitAdError = callback;
    objExitAd->OnAdError(std::move(callback));
}

} // namespace roadlet
