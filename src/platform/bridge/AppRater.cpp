/*
 * Fetches the current rating bridge on each call instead of keeping it, so a reset bridge is
 * picked up.
 */
#include "bridge/AppRater.h"

#include "bridge/AppRaterBridge.h"

namespace roadlet {

void AppRater::ShowRatingDialog() {
    AppRaterBridge::Instance().ShowRatingDialog();
}

void AppRater::SetFirstShowTime(int hours) {
    AppRaterBridge::Instance().SetFirstShowTime(hours);
}

} // namespace roadlet
