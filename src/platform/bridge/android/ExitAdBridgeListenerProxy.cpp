/*
 * Turns the host's exit dialog callbacks into queued runs of the matching ExitAd callback fields.
 * The constructor gives the Java proxy one lambda, which compares the called method's name with
 * each known one and passes the matching field to queueField. The lambda holds its own share of
 * the ad link, not the ad, so it may outlive the ad object. Each branch ends by answering with an
 * empty JavaValue.
 */
#include "bridge/android/ExitAdBridgeListenerProxy.h"

#include "bridge/android/HostAccess.h"
#include "bridge/android/ListenerQueue.h"
#include "bridge/jni/JavaCalls.h"
#include "engine/Log.h"

#include <string>

namespace roadlet {

ExitAdBridgeListenerProxy::ExitAdBridgeListenerProxy(std::string_view interfaceName,
                                                     std::shared_ptr<LiveLink<ExitAd>> adLink)
    : m_Proxy(interfaceName,
              [link = std::move(adLink)](std::string_view method,
                                         const std::vector<jni::JavaValue>& args) -> jni::JavaValue {
                  if (method == "onExit") {
                      android::queueField(link, &ExitAd::exitAdExit);
                      return jni::JavaValue();
                  }
                  if (method == "onLoaded") {
                      android::queueField(link, &ExitAd::exitAdReceived);
                      return jni::JavaValue();
                  }
                  if (method == "onClicked") {
                      android::queueField(link, &ExitAd::exitAdClicked);
                      return jni::JavaValue();
                  }
                  if (method == "onDismissed") {
                      android::queueField(link, &ExitAd::exitAdDismissed);
                      return jni::JavaValue();
                  }
                  if (method == "onPresent") {
                      android::queueField(link, &ExitAd::exitAdPresent);
                      return jni::JavaValue();
                  }
                  if (method == "onCancel") {
                      android::queueField(link, &ExitAd::exitAdCancel);
                      return jni::JavaValue();
                  }
                  if (method == "onFail") {
                      // The code is read here because the queued action carries only a copied int,
                      // not the host's argument list. When intArgument finds no int it has already
                      // logged the fact, and the error callback is not queued.
                      if (auto code = android::intArgument(args, 0, "onFail")) {
                          android::queueField(link, &ExitAd::exitAdError, *code);
                      }
                      return jni::JavaValue();
                  }
                  // The method name is a string_view, so it is copied into a string before being
                  // joined to the text.
                  engine::logDebug("host bridge: exit dialog listener: no use for " + std::string(method));
                  return jni::JavaValue();
              }) {}

} // namespace roadlet
