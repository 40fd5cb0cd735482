/*
 * Forwards level progress to the host's analytics class. Each method makes one static Java call on
 * the caller's thread, with the class name held since construction and the arguments packed in a
 * braced list. Nothing is queued or remembered between calls, and the results of the calls are
 * dropped.
 */
#include "bridge/android/GABridgeAndroid.h"

#include "bridge/HostClassNames.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/JavaHost.h"
#include "bridge/jni/ThreadEnv.h"

namespace roadlet {

using jni::JavaCalls;

// Only the name is kept, and every later call passes it again. The lookup is skipped when this
// thread has no JNI environment, which leaves the name in place all the same.
GABridgeAndroid::GABridgeAndroid() : clzGAWrapper(HostClassNames::current().analyticsClass) {
    if (JNIEnv* env = jni::ThreadEnv::get()) {
        jni::JavaHost::findClass(env, clzGAWrapper);
    }
}

void GABridgeAndroid::Init() {
    JavaCalls::callStatic(clzGAWrapper, "init", {android::currentActivity()});
}

void GABridgeAndroid::HighestLevel(int level) {
    JavaCalls::callStatic(clzGAWrapper, "highestLevel", {level});
}

void GABridgeAndroid::LevelStart(int level) {
    JavaCalls::callStatic(clzGAWrapper, "levelStart", {level});
}

void GABridgeAndroid::HighestScore(float score) {
    JavaCalls::callStatic(clzGAWrapper, "highestScore", {score});
}

void GABridgeAndroid::LevelFail(int level, float score) {
    JavaCalls::callStatic(clzGAWrapper, "levelFail", {level, score});
}

void GABridgeAndroid::LevelComplete(int level, float score) {
    JavaCalls::callStatic(clzGAWrapper, "levelComplete", {level, score});
}

} // namespace roadlet
