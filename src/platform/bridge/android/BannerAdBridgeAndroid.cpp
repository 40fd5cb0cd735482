/*
 * Turns the banner contract into calls by method name on a Java object. Both Create forms meet in
 * make, which has to come first: without an object, call does nothing and number answers 0. Events
 * travel the other way, through m_Listener to the BannerAd's own callback fields.
 */
#include "bridge/android/BannerAdBridgeAndroid.h"

#include "bridge/BannerAd.h"
#include "bridge/HostClassNames.h"
#include "bridge/Loom.h"
#include "bridge/android/HostAccess.h"
#include "bridge/jni/JavaCalls.h"

namespace roadlet {

using jni::JavaCalls;

void BannerAdBridgeAndroid::make(BannerAd* bannerAd, const jni::JavaArgs& placement) {
    // Makes sure a dispatcher exists before the host can call back, since host threads only queue
    // and cannot make one.
    Loom::Current();
    const HostClassNames& names = HostClassNames::current();
    m_Listener =
        std::make_unique<BannerAdBridgeListenerProxy>(names.bannerListenerInterface, bannerAd->link());
    jni::JavaArgs args{android::currentActivity()};
    // The placement follows the activity: Create(7, 10, 20, ad) constructs with activity, 7, 10,
    // 20.
    args.insert(args.end(), placement.begin(), placement.end());
    auto made = JavaCalls::construct(names.bannerClass, args);
    if (!made || made->isNull()) {
        // After a failed first Create, objBannerAd stays empty and later calls have no effect.
        return;
    }
    objBannerAd = made->toObject();
    call("setBannerListener", {m_Listener->object()});
}

void BannerAdBridgeAndroid::Create(int pid, AdPosition adPosition, BannerAd* bannerAd) {
    make(bannerAd, {pid, adPosition == AdPosition::Top ? 0 : 1});
}

void BannerAdBridgeAndroid::Create(int pid, int x, int y, BannerAd* bannerAd) {
    make(bannerAd, {pid, x, y});
}

void BannerAdBridgeAndroid::call(const char* method, const jni::JavaArgs& args) {
    if (objBannerAd) {
        JavaCalls::call(objBannerAd, method, args);
    }
}

// A result of 0 can also mean that there is no banner, or that the answer was missing or not an
// int.
int BannerAdBridgeAndroid::number(const char* method) {
    if (!objBannerAd) {
        return 0;
    }
    auto answer = JavaCalls::call(objBannerAd, method);
    return answer && answer->toInt() ? *answer->toInt() : 0;
}

void BannerAdBridgeAndroid::SetPosition(int x, int y) {
    call("setPosition", {x, y});
}

int BannerAdBridgeAndroid::GetWidthInPixels() {
    return number("getBannerWidth");
}

int BannerAdBridgeAndroid::GetHeightInPixels() {
    return number("getBannerHeight");
}

void BannerAdBridgeAndroid::Load() {
    call("load");
}

void BannerAdBridgeAndroid::Show() {
    call("show");
}

void BannerAdBridgeAndroid::Hide() {
    call("hide");
}

void BannerAdBridgeAndroid::Destroy() {
    call("destroy");
}

} // namespace roadlet
