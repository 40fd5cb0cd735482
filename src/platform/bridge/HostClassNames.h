#pragma once
// The host side's class and interface names (binary names: "pkg.Outer$Inner"), by the role they
// play for the bridge. The defaults name the classes our Android host ships; an application with
// other host components replaces them with `use` before the first ad object is made.

#include <string>

namespace roadlet {

struct HostClassNames {
    std::string playerClass = "com.roadlet.host.RoadletPlayer";     // static currentActivity
    std::string audienceClass = "com.roadlet.ads.AdAudience";       // static int mCurShowSid
    std::string videoManagerClass = "com.roadlet.ads.VideoManager"; // static getVideo(context, pid)
    std::string videoListenerInterface = "com.roadlet.ads.VideoListener";
    std::string interstitialClass = "com.roadlet.ads.Interstitial";
    std::string interstitialListenerInterface = "com.roadlet.ads.InterstitialListener";
    std::string bannerClass = "com.roadlet.ads.Banner";
    std::string bannerListenerInterface = "com.roadlet.ads.BannerListener";
    std::string promoVideoClass = "com.roadlet.promo.PromoVideo";
    std::string promoVideoListenerInterface = "com.roadlet.promo.PromoVideoListener";
    std::string exitDialogClass = "com.roadlet.ads.ExitDialog";
    std::string exitDialogListenerInterface = "com.roadlet.ads.ExitDialog$ExitListener";
    std::string ratingClass = "com.roadlet.rating.Rating";
    std::string analyticsClass = "com.roadlet.analytics.Analytics";

    static const HostClassNames& current();
    static void use(HostClassNames names);
};

} // namespace roadlet
