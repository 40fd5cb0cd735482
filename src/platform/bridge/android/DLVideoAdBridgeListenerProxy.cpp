/*
 * Maps the host's promotional video events to the callback fields of a DLVideoAd. Loaded and
 * clicked events go through android::queueField, while an error takes a longer path: its object is
 * checked on the host's thread, and its message and callback are fetched in an action that Loom
 * runs later.
 */
#include "bridge/android/DLVideoAdBridgeListenerProxy.h"

#include "bridge/android/HostAccess.h"
#include "bridge/android/ListenerQueue.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

#include <string>

namespace roadlet {

DLVideoAdBridgeListenerProxy::DLVideoAdBridgeListenerProxy(std::string_view interfaceName,
                                                           std::shared_ptr<LiveLink<DLVideoAd>> adLink)
    : m_Proxy(interfaceName,
              [link = std::move(adLink)](std::string_view method,
                                         const std::vector<jni::JavaValue>& args) -> jni::JavaValue {
                  if (method == "onLoaded") {
                      android::queueField(link, &DLVideoAd::dlVideoAdLoaded);
                      return jni::JavaValue();
                  }
                  if (method == "onClicked") {
                      android::queueField(link, &DLVideoAd::dlVideoAdClicked);
                      return jni::JavaValue();
                  }
                  if (method == "onError") {
                      // The message is read on the main thread, when the action runs.
                      auto adError = android::objectArgument(args, 1, "onError");
                      // With no error object or no callback set, nothing is queued, which spares
                      // the main thread a pointless call into the host.
                      if (!adError || !android::isSet(link, &DLVideoAd::dlVideoAdError)) {
                          return jni::JavaValue();
                      }
                      // The action takes its own copies of the link and the error object, because
                      // args belongs to the host's call and is gone by then.
                      Loom::QueueOnMainThread([link, error = *adError] {
                          auto message = jni::JavaCalls::call(error, "getErrorMessage");
                          if (!message || !message->toText()) {
                              engine::logWarning("host bridge: onError with an unreadable message; ignored");
                              return;
                          }
                          // The callback is looked up again, since the game may have changed it
                          // after the event: if it was cleared, or the ad object has gone, this
                          // stays empty and nothing is called. Copying it out lets it run after
                          // with has returned.
                          DLVideoAdErrorCallback callback;
                          link->with([&](DLVideoAd& ad) { callback = ad.dlVideoAdError.get(); });
                          if (callback) {
                              callback(*message->toText());
                          }
                      });
                      return jni::JavaValue();
                  }
                  engine::logDebug("host bridge: promotional video listener: no use for " +
                                   std::string(method));
                  return jni::JavaValue();
              }) {}

} // namespace roadlet
