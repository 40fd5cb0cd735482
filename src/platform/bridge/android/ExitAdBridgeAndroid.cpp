/*
 * Keeps the exit dialog in a state object used by both the calling thread and the host's UI
 * thread. Create posts the construction to the UI thread; Show, Load and Exit are posted too,
 * while Fill and Close act at once on the caller's thread. Each looks the dialog up when it runs
 * and does nothing if there is none.
 */
#include "bridge/android/ExitAdBridgeAndroid.h"

#include "bridge/ExitAd.h"
#include "bridge/HostClassNames.h"
#include "bridge/Loom.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/UiThread.h"

namespace roadlet {

using jni::JavaCalls;

void ExitAdBridgeAndroid::Create(int pid, ExitAd* exitAd) {
    Loom::Current();
    const HostClassNames& names = HostClassNames::current();
    // Stored before posting, because the task and later onUiThread calls read the activity from
    // the state.
    m_State->activity = android::currentActivity();
    jni::UiThread::post(m_State->activity, "making the exit dialog",
                        [state = m_State, pid, type = names.exitDialogClass,
                         listenerInterface = names.exitDialogListenerInterface, ad = exitAd->link()] {
                            auto made = JavaCalls::construct(type, {state->activity, pid});
                            if (!made || made->isNull()) {
                                return;
                            }
                            state->objExitAd.set(made->toObject());
                            // The listener is stored in the state so that it lives on after this
                            // task ends.
                            state->listener =
                                std::make_unique<ExitAdBridgeListenerProxy>(listenerInterface, ad);
                            JavaCalls::call(made->toObject(), "setListener", {state->listener->object()});
                        });
}

// `method` is kept as a bare pointer until the task runs, so pass a string literal or something
// that lives as long.
void ExitAdBridgeAndroid::onUiThread(const char* what, const char* method) {
    jni::UiThread::post(m_State->activity, what, [state = m_State, method] {
        // Looked up inside the task, not when posting, so a Show issued right after Create can
        // find the dialog that an earlier task made.
        if (jni::JavaObject dialog = state->objExitAd.get()) {
            JavaCalls::call(dialog, method);
        }
    });
}

// Does not wait for posted work: if the task from Create has not run yet, there is no dialog and
// the call is dropped.
void ExitAdBridgeAndroid::direct(const char* method) {
    if (jni::JavaObject dialog = m_State->objExitAd.get()) {
        JavaCalls::call(dialog, method);
    }
}

void ExitAdBridgeAndroid::Show() {
    onUiThread("showing the exit dialog", "show");
}

void ExitAdBridgeAndroid::Fill() {
    direct("fill");
}

void ExitAdBridgeAndroid::Load() {
    onUiThread("loading the exit dialog", "load");
}

void ExitAdBridgeAndroid::Close() {
    direct("close");
}

void ExitAdBridgeAndroid::Exit() {
    onUiThread("destroying the exit dialog", "destory"); // the host spells it so
}

} // namespace roadlet
