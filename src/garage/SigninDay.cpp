/*
 * Reads the stored sign-in state and replaces unusable values: a date that does not parse counts
 * as kNeverText, and an index outside 0 to 6 as 0.
 */
#include "garage/SigninDay.h"

#include "engine/KeyValueStore.h"
#include "garage/DateTimeText.h"
#include "state/G.h"

#include <optional>
#include <string>

namespace roadlet {

bool SigninDay::getCurrentDayGift() {
    std::string stored = engine::KeyValueStore::shared().getString(kDateKey, kNeverText);
    std::optional<std::int64_t> last = DateTimeText::parse(stored);
    if (!last) {
        last = DateTimeText::parse(kNeverText);
    }
    std::int64_t since = G::curTimeSecond() - *last;
    // With midnight stored, 15:00 gives 54000 and true; the next midnight gives 86400 and false.
    return since > 0 && since < 24 * 3600;
}

int SigninDay::currentDay() {
    int day = engine::KeyValueStore::shared().getInt(kCurrentDayKey, 0);
    return day >= 0 && day <= 6 ? day : 0;
}

} // namespace roadlet
