#include "core/TimeUtils.h"

#include <algorithm>
#include <cmath>

namespace roadlet {
namespace {

std::string twoDigits(long long part) {
    std::string text = std::to_string(part);
    return part < 10 ? "0" + text : text;
}

} // namespace

TimeUtils::DateTime TimeUtils::baseTime() {
    static const DateTime m_BaseTime =
        std::chrono::sys_days(std::chrono::year(2019) / std::chrono::January / 1);
    return m_BaseTime;
}

std::string TimeUtils::TimeFormat(float time) {
    // Double precision for the split: in float, 119.99999 / 60 already rounds up to 2 and the
    // seconds would come out as -1.
    double seconds = std::isnan(time) ? 0.0 : std::clamp(static_cast<double>(time), 0.0, 2147483647.0);
    double h = std::floor(seconds / 3600.0);
    double r = seconds - 3600.0 * h;
    double m = std::floor(r / 60.0);
    double s = std::floor(r - 60.0 * m);
    return twoDigits(static_cast<long long>(h)) + ":" + twoDigits(static_cast<long long>(m)) + ":" +
           twoDigits(static_cast<long long>(s));
}

} // namespace roadlet
