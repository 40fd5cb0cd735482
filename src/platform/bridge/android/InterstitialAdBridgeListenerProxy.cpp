/*
 * Turns the host's interstitial callbacks into queued runs of the matching InterstitialAd callback
 * fields. The constructor's lambda picks the field by the Java method's name and gives it to
 * queueField, which queues nothing when the ad is gone or the field is unset. The lambda shares
 * ownership of the link, so it never holds the ad itself.
 */
#include "bridge/android/InterstitialAdBridgeListenerProxy.h"

#include "bridge/android/HostAccess.h"
#include "bridge/android/ListenerQueue.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

#include <string>

namespace roadlet {

InterstitialAdBridgeListenerProxy::InterstitialAdBridgeListenerProxy(
    std::string_view interfaceName, std::shared_ptr<LiveLink<InterstitialAd>> adLink)
    : m_Proxy(interfaceName,
              [link = std::move(adLink)](std::string_view method,
                                         const std::vector<jni::JavaValue>& args) -> jni::JavaValue {
                  if (method == "onDismissed") {
                      android::queueField(link, &InterstitialAd::interstitialAdDismissed);
                      return jni::JavaValue();
                  }
                  if (method == "onPresent") {
                      android::queueField(link, &InterstitialAd::interstitialAdPresent);
                      return jni::JavaValue();
                  }
                  if (method == "onClicked") {
                      android::queueField(link, &InterstitialAd::interstitialAdClicked);
                      return jni::JavaValue();
                  }
                  if (method == "onShowFail") {
                      // Only a readable code leads to a queued callback. A code of 0 still counts,
                      // because the test is on the optional and not on the number.
                      if (auto code = android::intArgument(args, 0, "onShowFail")) {
                          android::queueField(link, &InterstitialAd::interstitialAdShowError, *code);
                      }
                      return jni::JavaValue();
                  }
                  // A host method without a matching field is logged and answered with an empty
                  // value, like the others.
                  engine::logDebug("host bridge: interstitial listener: no use for " + std::string(method));
                  return jni::JavaValue();
              }) {}

} // namespace roadlet
