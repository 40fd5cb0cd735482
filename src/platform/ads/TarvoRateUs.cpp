/*
 * Sets the first-show delay at construction, before this object's Show can be called.
 */
#include "ads/TarvoRateUs.h"

#include "bridge/AppRater.h"

namespace roadlet {

TarvoRateUs::TarvoRateUs(int firstShowHours) {
    AppRater::SetFirstShowTime(firstShowHours);
}

void TarvoRateUs::Show() {
    AppRater::ShowRatingDialog();
}

} // namespace roadlet
