/*
 * Drives one host interstitial through a shared State. Create fills the State on the calling
 * thread, then posts a step that makes the Java object and attaches the listener. Fill and Show
 * post steps that find the object in the slot, while Destroy reads the slot directly. Each posted
 * step holds its own share of the State, so it stays valid when the bridge is gone.
 */
#include "bridge/android/InterstitialAdBridgeAndroid.h"

#include "bridge/HostClassNames.h"
#include "bridge/InterstitialAd.h"
#include "bridge/Loom.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/UiThread.h"

namespace roadlet {

using jni::JavaCalls;

void InterstitialAdBridgeAndroid::Create(int pid, InterstitialAd* interstitialAd) {
    // The listener made below queues its callbacks through Loom from host threads, so Loom is
    // asked for first.
    Loom::Current();
    const HostClassNames& names = HostClassNames::current();
    State& s = *m_State;
    s.mPid = pid;
    s.currentActivity = android::currentActivity();
    if (s.currentActivity) {
        if (auto context = JavaCalls::call(s.currentActivity, "getApplicationContext")) {
            s.context = context->toObject();
        }
    }
    s.audienceClass = names.audienceClass;
    // The fields above must be set before this post, since the step reads the context and pid from
    // the State. The ad is passed as its link, not as a pointer that could dangle by the time the
    // step runs.
    jni::UiThread::post(
        s.currentActivity, "making the interstitial",
        [state = m_State, type = names.interstitialClass,
         listenerInterface = names.interstitialListenerInterface, ad = interstitialAd->link()] {
            auto made = JavaCalls::construct(type, {state->context, state->mPid});
            // On failure the slot stays empty, and the later requests then do nothing.
            if (!made || made->isNull()) {
                return;
            }
            state->objInterstitialAd.set(made->toObject());
            state->listener = std::make_unique<InterstitialAdBridgeListenerProxy>(listenerInterface, ad);
            JavaCalls::call(made->toObject(), "setInterstitialListener", {state->listener->object()});
        });
}

void InterstitialAdBridgeAndroid::Fill() {
    jni::UiThread::post(m_State->currentActivity, "filling the interstitial", [state = m_State] {
        // The slot is read when the step runs, not when Fill is called, so an object made in
        // between is still found.
        if (jni::JavaObject ad = state->objInterstitialAd.get()) {
            JavaCalls::call(ad, "fill");
        }
    });
}

void InterstitialAdBridgeAndroid::Show() {
    jni::UiThread::post(m_State->currentActivity, "showing the interstitial", [state = m_State] {
        if (jni::JavaObject ad = state->objInterstitialAd.get()) {
            JavaCalls::setStaticField(state->audienceClass, "mCurShowSid", state->mPid);
            JavaCalls::call(ad, "show");
        }
    });
}

void InterstitialAdBridgeAndroid::Destroy() {
    // This reads the slot on the caller's thread, possibly while the making step sets it; the
    // slot's lock covers that.
    if (jni::JavaObject ad = m_State->objInterstitialAd.get()) {
        JavaCalls::call(ad, "destroy");
    }
}

} // namespace roadlet
