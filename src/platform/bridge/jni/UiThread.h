#pragma once
// Work for the host's UI thread: wrapped in a runnable and handed to the activity's runOnUiThread,
// which returns at once; the host runs the runnables in the order they were posted.

#include "bridge/jni/JavaObject.h"

#include <functional>
#include <string>

namespace roadlet::jni {

class UiThread {
public:
    // False (logged, `step` dropped) when there is no activity or the host refused the runnable.
    // `what` names the step in log lines.
    static bool post(const JavaObject& activity, std::string what, std::function<void()> step);
};

} // namespace roadlet::jni
