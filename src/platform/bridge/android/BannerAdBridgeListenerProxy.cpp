/*
 * Maps the host's banner events, told apart by method name, to the callback fields of a BannerAd.
 * Each recognised event is handed to android::queueField with the link and the field it concerns,
 * and the host gets an empty value back.
 */
#include "bridge/android/BannerAdBridgeListenerProxy.h"

#include "bridge/android/HostAccess.h"
#include "bridge/android/ListenerQueue.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

#include <string>

namespace roadlet {

// The handler owns a share of the link, not the BannerAd itself, so the ad object can go while the
// host still holds the listener.
BannerAdBridgeListenerProxy::BannerAdBridgeListenerProxy(std::string_view interfaceName,
                                                         std::shared_ptr<LiveLink<BannerAd>> adLink)
    : m_Proxy(interfaceName,
              [link = std::move(adLink)](std::string_view method,
                                         const std::vector<jni::JavaValue>& args) -> jni::JavaValue {
                  if (method == "onLoaded") {
                      android::queueField(link, &BannerAd::bannerAdLoaded);
                      return jni::JavaValue();
                  }
                  if (method == "onClick") {
                      android::queueField(link, &BannerAd::bannerAdClicked);
                      return jni::JavaValue();
                  }
                  if (method == "onError") {
                      // Without a readable text as the first argument, the error is dropped and no
                      // callback is queued.
                      if (auto message = android::textArgument(args, 0, "onError")) {
                          android::queueField(link, &BannerAd::bannerAdError, *message);
                      }
                      return jni::JavaValue();
                  }
                  // A method name that is not handled is logged and answered, so an unexpected
                  // event does not fail the host's call.
                  engine::logDebug("host bridge: banner listener: no use for " + std::string(method));
                  return jni::JavaValue();
              }) {}

} // namespace roadlet
