/*
 * Turns the host's video callbacks into queued runs of the matching VideoAd callback fields, and
 * marks the ad playable when the host says so. The constructor's lambda picks the branch by the
 * Java method's name. Where the host passes an object, its values are read by further Java calls
 * on the host's thread, and only plain bools or an int go into the queue. A result that can't be
 * read is logged and dropped, so the game never gets invented values.
 */
#include "bridge/android/VideoAdBridgeListenerProxy.h"

#include "bridge/android/HostAccess.h"
#include "bridge/android/ListenerQueue.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

#include <string>

namespace roadlet {

VideoAdBridgeListenerProxy::VideoAdBridgeListenerProxy(std::string_view interfaceName,
                                                       std::shared_ptr<LiveLink<VideoAd>> adLink)
    : m_Proxy(interfaceName,
              [link = std::move(adLink)](std::string_view method,
                                         const std::vector<jni::JavaValue>& args) -> jni::JavaValue {
                  if (method == "onStart") {
                      android::queueField(link, &VideoAd::videoAdStart);
                      return jni::JavaValue();
                  }
                  // The flag is set even when the game registered no playable callback, since
                  // queueField then returns without queuing. Code that only polls isAdPlayable
                  // therefore works too.
                  if (method == "onPlayable") {
                      // Marked at once, so the game sees a playable video before the callback runs.
                      link->with([](VideoAd& ad) { ad.isAdPlayable.store(true); });
                      android::queueField(link, &VideoAd::videoAdPlayable);
                      return jni::JavaValue();
                  }
                  if (method == "onClick") {
                      android::queueField(link, &VideoAd::videoAdClick);
                      return jni::JavaValue();
                  }
                  if (method == "onClose") {
                      android::queueField(link, &VideoAd::videoAdClose);
                      return jni::JavaValue();
                  }
                  if (method == "onVideoCompleted") {
                      android::queueField(link, &VideoAd::videoAdCompleted);
                      return jni::JavaValue();
                  }
                  if (method == "onEnd") {
                      // An absent or empty result object has been logged by objectArgument, so
                      // this branch just leaves.
                      auto result = android::objectArgument(args, 0, "onEnd");
                      if (!result) {
                          return jni::JavaValue();
                      }
                      auto successful = jni::JavaCalls::call(*result, "isSuccessfulView");
                      auto clicked = jni::JavaCalls::call(*result, "isCallToActionClicked");
                      // Each value must pass two tests: the Java call answered, and the answer
                      // reads as a bool. The tests look at presence, not at the truth of the
                      // value. A skipped video with no click gives false and false, which is
                      // readable and still queued; one unreadable value drops the whole event.
                      if (!successful || !successful->toBool() || !clicked || !clicked->toBool()) {
                          engine::logWarning("host bridge: onEnd with an unreadable result; ignored");
                          return jni::JavaValue();
                      }
                      // The order matters, because both values are bools and a swap would compile:
                      // the successful view first, then the click.
                      android::queueField(link, &VideoAd::videoAdEnd, *successful->toBool(),
                                          *clicked->toBool());
                      return jni::JavaValue();
                  }
                  if (method == "onError") {
                      // The code sits inside a Java error object here, so it takes a getErrorCode
                      // call to reach it, unlike the listeners that get a plain int.
                      auto error = android::objectArgument(args, 0, "onError");
                      if (!error) {
                          return jni::JavaValue();
                      }
                      auto code = jni::JavaCalls::call(*error, "getErrorCode");
                      // An error code of 0 passes, as only a failed call or an answer that is no
                      // int is refused.
                      if (!code || !code->toInt()) {
                          engine::logWarning("host bridge: onError with an unreadable error code; ignored");
                          return jni::JavaValue();
                      }
                      android::queueField(link, &VideoAd::videoAdError, *code->toInt());
                      return jni::JavaValue();
                  }
                  engine::logDebug("host bridge: video listener: no use for " + std::string(method));
                  return jni::JavaValue();
              }) {}

} // namespace roadlet
