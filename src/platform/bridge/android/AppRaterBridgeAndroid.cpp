/*
 * Fetches the current activity on each request, then posts a static call on the host's rating
 * class to the UI thread. No dialog object is kept, so the two methods can be called in either
 * order.
 */
#include "bridge/android/AppRaterBridgeAndroid.h"

#include "bridge/HostClassNames.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/UiThread.h"

namespace roadlet {

void AppRaterBridgeAndroid::ShowRatingDialog() {
    currentActivity = android::currentActivity();
    // The task captures the class name and the activity instead of this, so it does not need the
    // bridge when it runs.
    jni::UiThread::post(currentActivity, "the rating dialog",
                        [rating = HostClassNames::current().ratingClass, activity = currentActivity] {
                            jni::JavaCalls::callStatic(rating, "showRatingDialogUntilPermit", {activity});
                        });
}

void AppRaterBridgeAndroid::SetFirstShowTime(int hours) {
    currentActivity = android::currentActivity();
    jni::UiThread::post(currentActivity, "the rating dialog's first time",
                        [rating = HostClassNames::current().ratingClass, hours] {
                            jni::JavaCalls::callStatic(rating, "setFirstShowTime", {hours});
                        });
}

} // namespace roadlet
