/*
 * Pays diamonds for a watched video and then holds the button back until the wait is over. The
 * time of the last claim is the one source of truth: it is loaded lazily by lastTime(), saved by
 * setLastTime(), and compared with the clock on each tick of UpdateLeftTime, which sets m_NotReady
 * and the label. OnInit must run before the button reacts, as m_CanClick starts out false.
 */
#include "driving/UI_GetRaceReward.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "core/StaticResets.h"
#include "engine/CalendarClock.h"
#include "engine/KeyValueStore.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"

#include <cmath>
#include <cstdio>

namespace roadlet {
namespace {

using namespace std::chrono;

const bool registered = (StaticResets::add(&UI_GetRaceReward::resetToStartup), true);

constexpr const char* kUpdateLeftTime = "UpdateLeftTime";

std::string twoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

void UI_GetRaceReward::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

TimeUtils::DateTime UI_GetRaceReward::now() {
    // The clock counts from year one and DateTime from the Unix epoch, hence the subtraction.
    std::int64_t local =
        engine::CalendarClock::current().timeSecond() - engine::kSecondsFromYearOneToUnixEpoch;
    return TimeUtils::DateTime{seconds{local}};
}

std::string UI_GetRaceReward::timeText(TimeUtils::DateTime time) {
    // Splits the time at midnight: the whole days give the calendar date, the remainder the time
    // of day.
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<TimeUtils::DateTime> UI_GetRaceReward::parseTime(const std::string& text) {
    int y = 0;
    unsigned mo = 0;
    unsigned d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    char tail = 0;
    // The extra %c catches trailing text: a clean text converts exactly 6 fields, while one more
    // character after the seconds makes it 7 and the text is refused.
    if (std::sscanf(text.c_str(), "%d-%u-%u %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    year_month_day date{year{y}, month{mo}, day{d}};
    // sscanf checks only the shape, so ranges are tested here; a 30th of February fails date.ok().
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

void UI_GetRaceReward::Awake() {
    Instance = this;
    UIButton::Awake();
    onClick.add([this] { OnButtonClick(); }, this);
}

void UI_GetRaceReward::OnDestroy() {
    UIButton::OnDestroy();
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Goes through lastTime(), so the first call also loads the saved claim.
double UI_GetRaceReward::secondsSinceLastTime() {
    // To the millisecond: the claim is kept to the second, the clock runs finer.
    double nowSeconds = static_cast<double>(engine::CalendarClock::current().localMillis()) / 1000.0;
    return nowSeconds - static_cast<double>(lastTime().time_since_epoch().count());
}

void UI_GetRaceReward::startCountDown() {
    // The first tick comes without delay, and two ticks a second keep the label close to the
    // clock.
    InvokeRepeating(kUpdateLeftTime, 0.0f, 0.5f, [this] { UpdateLeftTime(); });
}

TimeUtils::DateTime UI_GetRaceReward::lastTime() {
    if (!m_InitLastTime) {
        // Must be set before the work below: secondsSinceLastTime() calls lastTime() again and
        // would otherwise recurse without end.
        m_InitLastTime = true;
        std::string saved = engine::KeyValueStore::shared().getString(m_LastTimeID);
        std::optional<TimeUtils::DateTime> parsed = saved.empty() ? std::nullopt : parseTime(saved);
        // A missing or unreadable claim counts as one made in the year 2000, so the button is
        // ready at once.
        m_LastTime = parsed.value_or(sys_days{year{2000} / January / 1});
        if (secondsSinceLastTime() < CountTime) {
            startCountDown();
        }
    }
    return m_LastTime;
}

void UI_GetRaceReward::setLastTime(TimeUtils::DateTime value) {
    // The getter runs first so that the stored claim is loaded before it is compared and replaced.
    if (lastTime() == value) {
        return;
    }
    m_LastTime = value;
    engine::KeyValueStore::shared().setString(m_LastTimeID, timeText(value));
    // The getter above may already have started the ticker, and a second one is not wanted.
    if (secondsSinceLastTime() < CountTime && !IsInvoking(kUpdateLeftTime)) {
        startCountDown();
    }
}

void UI_GetRaceReward::OnInit() {
    m_CanClick = true;
    if (m_GetDiamond != nullptr) {
        m_GetDiamond->text = "x" + std::to_string(Diamond);
    }
    // Drops any running ticker; the update below starts a new one if there is still time to wait.
    CancelInvoke();
    UpdateLeftTime();
}

void UI_GetRaceReward::UpdateLeftTime() {
    double elapsed = secondsSinceLastTime();
    if (elapsed >= CountTime) {
        m_NotReady = false;
        if (m_LeftTime != nullptr) {
            m_LeftTime->text = "READY";
        }
        CancelInvoke(kUpdateLeftTime);
        return;
    }
    m_NotReady = true;
    // A count-down cancelled by OnInit goes on from here, so the label never stops short of READY.
    if (!IsInvoking(kUpdateLeftTime)) {
        startCountDown();
    }
    double left = CountTime - elapsed;
    long whole = static_cast<long>(std::floor(left));
    long minutes = whole / 60;
    // Subtracts the full minutes: 75.4 seconds left give 1 minute and 15 seconds, shown as
    // "01:15".
    long secondsLeft = static_cast<long>(std::floor(left - static_cast<double>(minutes) * 60.0));
    if (m_LeftTime != nullptr) {
        m_LeftTime->text = twoDigits(minutes) + ":" + twoDigits(secondsLeft);
    }
}

void UI_GetRaceReward::OnButtonClick() {
    if (!m_CanClick) {
        return;
    }
    if (m_NotReady) {
        UI_TIP::Show("It is Not Ready!", 0.0f);
        return;
    }
    // Blocks further clicks while the request is open. Each callback below sets it back, so a
    // failed video can be tried again.
    m_CanClick = false;
    SoundManager::Click();
    // The answer may come after the button is gone, so the callbacks hold a handle and test it
    // instead of using a bare this.
    engine::Handle<UI_GetRaceReward> self(this);
    auto noVideo = [self] {
        if (!self) {
            return;
        }
        UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
        self->m_CanClick = true;
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        noVideo();
        return;
    }
    video->Show(
        [self](bool watched) {
            if (!self) {
                return;
            }
            self->m_CanClick = true;
            if (!watched) {
                UI_TIP::Show("VIDEO PLAY FAILURE!", 0.0f);
                return;
            }
            G::player.setDiamond(G::player.diamond() + self->Diamond);
            // Stamps the claim at the moment of payment, which starts the wait; an unfinished
            // video returns earlier and costs no wait.
            self->setLastTime(now());
            UI_TIP::Show("DIAMOND + " + std::to_string(self->Diamond), 0.0f);
        },
        noVideo);
}

} // namespace roadlet
