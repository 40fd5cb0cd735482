/*
 * Runs the daily sign-in: a row of reward cards, a plain and a doubled claim, and a countdown to
 * the next day. The date and day number live in the key-value store; getCurrentDayGift loads them
 * into static members, and OnInitData sets the whole panel from them. A claim goes through
 * GetReward, which pays, writes the store and refreshes the panel. While today's gift is taken,
 * Update counts down and rebuilds the view when the day changes.
 */
#include "garage/Panel_Signin.h"

#include "ads/MobileManager.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/KeyValueStore.h"
#include "garage/DateTimeText.h"
#include "garage/PanelVideo.h"
#include "garage/SigninDay.h"
#include "garage/SoundManager.h"
#include "garage/UI_Pointer.h"
#include "garage/UI_SigninCell.h"
#include "garage/UI_TIP.h"
#include "garage/ValueManager.h"
#include "state/G.h"
#include "ui/UIButton.h"

#include <optional>

namespace roadlet {
namespace {

constexpr std::int64_t kDaySeconds = 24 * 3600;

// Registered when the program's statics are set up, so the reset does not depend on a panel having
// been created.
const bool registered = (StaticResets::add(&Panel_Signin::resetToStartup), true);

// Cuts a time back to the start of its day by dropping the remainder: 100000 becomes 86400.
std::int64_t dayStart(std::int64_t timeSecond) {
    return timeSecond - timeSecond % kDaySeconds;
}

} // namespace

// These members are static and outlive the panel, so a restart has to put them back by hand. A day
// of -1 means none has been loaded yet.
void Panel_Signin::resetToStartup() {
    (void)registered;
    m_LastDate = 0;
    m_NextDate = 0;
    m_CurrentDay = -1;
    m_InitData = false;
}

// Reloads the dates and the day from the store; OnInitData takes the result as whether today's
// gift has been claimed.
bool Panel_Signin::getCurrentDayGift() {
    std::string stored =
        engine::KeyValueStore::shared().getString(SigninDay::kDateKey, SigninDay::kNeverText);
    std::optional<std::int64_t> last = DateTimeText::parse(stored);
    // A stored text that cannot be parsed counts as never signed in. kNeverText itself must parse,
    // because its result is dereferenced unchecked.
    m_LastDate = last ? *last : *DateTimeText::parse(SigninDay::kNeverText);
    m_NextDate = dayStart(m_LastDate) + kDaySeconds;
    m_CurrentDay = SigninDay::currentDay();
    return SigninDay::getCurrentDayGift();
}

// Looks in ValueManager's list first and in the default list when that has no entry for the day. A
// day in neither, such as -1, is worth 0.
int Panel_Signin::rewardOf(int day) {
    if (ValueManager::Instance != nullptr && day >= 0 &&
        day < static_cast<int>(ValueManager::Instance->signinRewardList.size())) {
        return ValueManager::Instance->signinRewardList[static_cast<std::size_t>(day)].num;
    }
    std::vector<SigninDetail> rewards = ValueManager::defaultSigninRewards();
    return day >= 0 && day < static_cast<int>(rewards.size()) ? rewards[static_cast<std::size_t>(day)].num
                                                              : 0;
}

// The parts are not padded with zeros: 3725 seconds read "1:2:5", and negative input reads
// "0:0:0".
std::string Panel_Signin::CountDownText(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    std::int64_t h = seconds / 3600;
    std::int64_t rest = seconds - h * 3600;
    std::int64_t m = rest / 60;
    std::int64_t s = rest - 60 * m;
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
}

void Panel_Signin::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add([this] { OnOpenStart(); }, this);
    onCloseFinish.add([] { UI_Pointer::OnUpdate(UI_Pointer::Type::login); }, this);
    if (UIButton* normal = normalGetBtn.get()) {
        normal->onClick.add([this] { OnNormaGet(); }, this);
    }
    if (UIButton* twice = doubleGetBtn.get()) {
        twice->onClick.add([this] { OnDoubleGet(); }, this);
    }
}

void Panel_Signin::fillCells() {
    for (int i = 0; i < kDays; ++i) {
        if (UI_SigninCell* cell = days[static_cast<std::size_t>(i)].get()) {
            cell->InitData(rewardOf(i), i);
        }
    }
    m_InitData = true;
    if (countDownTime) {
        // A starting text; once a gift is taken, OnInitData calls Update and the real time left
        // replaces it.
        countDownTime->text = "24:00:00";
    }
}

void Panel_Signin::OnOpenStart() {
    // Every opening, not only the first of the run: a panel copied afresh from its pool has its
    // cards filled too, and a changed reward list shows.
    fillCells();
    OnInitData();
}

void Panel_Signin::OnInitData() {
    const bool taken = getCurrentDayGift();
    m_CountingDown = taken;
    if (countDownGO) {
        // The group is switched as a whole where there is one, otherwise just the time text.
        countDownGO->setActive(taken);
    } else if (countDownTime) {
        countDownTime->gameObject()->setActive(taken);
    }
    if (confirmTip) {
        confirmTip->setActive(taken);
    }
    if (getBtnGroup) {
        getBtnGroup->setActive(!taken);
    }
    const int today = rewardOf(m_CurrentDay);
    if (normalGetText) {
        normalGetText->text = "GET " + std::to_string(today);
    }
    if (doubleGetText) {
        doubleGetText->text = "GET " + std::to_string(today * 2);
    }
    for (int i = 0; i < kDays; ++i) {
        UI_SigninCell* cell = days[static_cast<std::size_t>(i)].get();
        if (cell == nullptr) {
            continue;
        }
        // With day 2 open, cards 0 and 1 show as got, 2 as current and the rest as common. Once
        // the gift is taken no card is current.
        if (!taken && i == m_CurrentDay) {
            cell->setCurrent();
        } else if (i < m_CurrentDay) {
            cell->setGot();
        } else {
            cell->setCommon();
        }
    }
    if (taken) {
        // Run at once so the countdown is right from the first moment, not from the next frame.
        Update();
    }
}

void Panel_Signin::Update() {
    if (!m_CountingDown) {
        return;
    }
    // Seconds until the day after the last sign-in begins; 3725 of them show as "1:2:5".
    const std::int64_t span = m_NextDate - G::curTimeSecond();
    if (span >= kDaySeconds) {
        // The clock went back: today is a day without a sign-in again.
        fillCells();
        OnInitData();
        return;
    }
    if (span <= 0) {
        // Midnight came while the panel was open: the new day's gift is open now.
        if (countDownTime) {
            countDownTime->text = CountDownText(0);
        }
        OnInitData();
        return;
    }
    if (countDownTime) {
        countDownTime->text = CountDownText(span);
    }
}

void Panel_Signin::OnNormaGet() {
    SoundManager::Click();
    GetReward(m_CurrentDay, false);
    ClosePanel(nullptr);
}

void Panel_Signin::OnDoubleGet() {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::Click();
    Trace::Log("看广告");
    // Should the video fail, the request unlocks the panel again and nothing is paid or stored.
    // The day is read when the video ends, not at the click.
    PanelVideo::request(*this, [this] {
        MobileManager::EventLabel("vbutton_award_sign", "vbutton_award_sign");
        GetReward(m_CurrentDay, true);
        ClosePanel(nullptr);
    });
}

void Panel_Signin::GetReward(int day, bool doubleTimes) {
    // A day outside the cards pays and marks the first one, which also keeps the index into `days`
    // valid.
    if (day < 0 || day >= kDays) {
        day = 0;
    }
    const int n = rewardOf(day) * (doubleTimes ? 2 : 1);
    G::player.setDiamond(G::player.diamond() + n);
    UI_TIP::Show("DIAMOND +" + std::to_string(n), 0.0f);
    m_LastDate = dayStart(G::curTimeSecond());
    m_NextDate = m_LastDate + kDaySeconds;
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // The next day to claim is stored: day 5 stores 6, and day 6 wraps round to 0.
    store.setInt(SigninDay::kCurrentDayKey, day >= 6 ? 0 : day + 1);
    // Written in the form getCurrentDayGift parses.
    store.setString(SigninDay::kDateKey, DateTimeText::format(m_LastDate));
    if (UI_SigninCell* cell = days[static_cast<std::size_t>(day)].get()) {
        cell->PlayAddSound();
    }
    // Must follow the writes above, because it reads the day and date back from the store.
    OnInitData();
}

} // namespace roadlet
