#pragma once
// The rating dialog on the Android host, asked on the host's UI thread.

#include "bridge/IAppRaterBridge.h"
#include "bridge/jni/JavaObject.h"

namespace roadlet {

class AppRaterBridgeAndroid : public IAppRaterBridge {
public:
    void ShowRatingDialog() override;
    void SetFirstShowTime(int hours) override;

private:
    jni::JavaObject currentActivity;
};

} // namespace roadlet
