/*
 * Drives one host video through a State shared with the steps it posts to the UI thread. Create
 * fills the State, then posts the step that gets the Java object and attaches the listener. The
 * later requests each post a step that looks in the slot and does nothing while it is empty. The
 * ad is reached only through its link, from the listener and from PlayAd.
 */
#include "bridge/android/VideoAdBridgeAndroid.h"

#include "bridge/HostClassNames.h"
#include "bridge/Loom.h"
#include "bridge/VideoAd.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/UiThread.h"

namespace roadlet {

using jni::JavaCalls;

void VideoAdBridgeAndroid::Create(int pid, VideoAd* videoAd) {
    Loom::Current(); // the listener's callbacks need the dispatcher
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
    // Kept in the State because both the making step and PlayAd use it after this call has
    // returned.
    s.mVideoAd = videoAd->link();
    jni::UiThread::post(
        s.currentActivity, "making the video",
        [state = m_State, manager = names.videoManagerClass,
         listenerInterface = names.videoListenerInterface] {
            // The video comes from the manager class by context and pid instead of being
            // constructed. If none comes back, the slot stays empty and no listener is attached.
            auto video = JavaCalls::callStatic(manager, "getVideo", {state->context, state->mPid});
            if (!video || video->isNull()) {
                return;
            }
            state->objVideoAdBridge.set(video->toObject());
            // The State owns the listener, so it lives on after this step, for as long as the
            // State does or until another replaces it.
            state->listener =
                std::make_unique<VideoAdBridgeListenerProxy>(listenerInterface, state->mVideoAd);
            JavaCalls::call(video->toObject(), "setListener", {state->listener->object()});
        });
}

void VideoAdBridgeAndroid::Load() {
    jni::UiThread::post(m_State->currentActivity, "loading the video", [state = m_State] {
        if (jni::JavaObject video = state->objVideoAdBridge.get()) {
            JavaCalls::call(video, "load");
        }
    });
}

void VideoAdBridgeAndroid::PlayAd() {
    jni::UiThread::post(m_State->currentActivity, "playing the video", [state = m_State] {
        jni::JavaObject video = state->objVideoAdBridge.get();
        // Leaving here keeps the playable flag and the host's mCurShowSid untouched when there is
        // nothing to play.
        if (!video) {
            return;
        }
        // Cleared before play is called, so an onPlayable that arrives from then on can set the
        // flag again. Clearing it afterwards could wipe out that newer mark.
        state->mVideoAd->with([](VideoAd& ad) { ad.isAdPlayable.store(false); });
        JavaCalls::setStaticField(state->audienceClass, "mCurShowSid", state->mPid);
        JavaCalls::call(video, "play", {state->context});
    });
}

void VideoAdBridgeAndroid::Destroy() {
    jni::UiThread::post(m_State->currentActivity, "destroying the video", [state = m_State] {
        if (jni::JavaObject video = state->objVideoAdBridge.get()) {
            JavaCalls::call(video, "destroy");
        }
    });
}

} // namespace roadlet
