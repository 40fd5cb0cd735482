/*
 * Runs a prize wheel whose result is settled before it moves. Both buttons lead to spin, which
 * draws the slot and fixes the start and end angles; Update animates between them, and land shows
 * and pays the slot. m_Spinning ties these together: spin sets it, land clears it, and Update,
 * OnDisable and OnApplicationQuit do nothing without it, so a spin is paid once however it ends.
 */
#include "garage/Panel_Turntable.h"

#include "core/Trace.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "garage/TurntableReward.h"
#include "garage/UI_TIP.h"
#include "state/G.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace roadlet {
namespace {
constexpr float kPointerKickDegrees = 14.0f;
} // namespace

void Panel_Turntable::Awake() {
    UIPanelSelfBase::Awake();
    m_Wheel = TurntableWheel::load();
    if (m_Wheel) {
        turntableRewardList = m_Wheel->slots();
    }
    // Stops at the shorter of the two lists, so surplus labels keep their text and surplus slots
    // go without one.
    for (std::size_t i = 0; i < slotTexts.size() && i < turntableRewardList.size(); ++i) {
        slotTexts[i]->text = turntableRewardList[i].showText;
    }
    onOpenStart.add(
        [this] {
            if (des != nullptr) {
                des->text = "SPIN TO WIN!";
            }
            if (rewardNum != nullptr) {
                rewardNum->text = "";
            }
            if (diamond != nullptr) {
                diamond->text = std::to_string(mCostDiamond);
            }
        },
        this);
    if (getBtn != nullptr) {
        getBtn->onClick.add([this] { getByDiamondCallback(); }, this);
    }
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_Turntable::getByDiamondCallback() {
    if (isLock() || m_Spinning) {
        return;
    }
    SoundManager::Click();
    if (G::player.diamond() < mCostDiamond) {
        UI_TIP::Show("DIAMOND NO ENOUGH", 0.0f);
        return;
    }
    G::player.setDiamond(G::player.diamond() - mCostDiamond);
    spin();
}

void Panel_Turntable::getByAdCallback() {
    if (isLock() || m_Spinning) {
        return;
    }
    SoundManager::Click();
    PanelVideo::request(*this, [this] { spin(); });
}

void Panel_Turntable::spin() {
    if (!m_Wheel || m_Wheel->totalWeight() <= 0) {
        // No spin starts on this path, so land will not run to release the lock; it is released
        // here instead.
        setIsLock(false);
        return;
    }
    engine::Random& random = engine::Random::shared();
    m_Drawn = m_Wheel->slotForRoll(random.range(0, m_Wheel->totalWeight()));
    // The angle is kept within one turn between spins, so it never grows without end.
    m_From = std::fmod(m_Angle, 360.0f);
    m_To = TurntableWheel::landingAngle(m_Drawn, m_From, random.range(-1.0f, 1.0f));
    m_Elapsed = 0.0f;
    m_Spinning = true;
    // Dropping whole turns from the angle shifts the slot count too, so the tick is recounted from
    // m_From; otherwise the first Update could click without a boundary being crossed. If slots
    // were 45 degrees wide, 100 degrees would give tick 2.
    m_LastTick = static_cast<int>(std::floor(m_From / TurntableWheel::slotWidth()));
    setIsLock(true);
    if (des != nullptr) {
        des->text = "GOOD LUCK!";
    }
    if (rewardNum != nullptr) {
        rewardNum->text = "";
    }
    Trace::Log("转盘抽中", m_Drawn);
}

void Panel_Turntable::Update() {
    if (!m_Spinning) {
        return;
    }
    // The panel system runs on unscaled time; so does the wheel.
    m_Elapsed += engine::Time::unscaledDeltaTime();
    setAngle(TurntableWheel::spinAngle(m_From, m_To, m_Elapsed));
    int tick = static_cast<int>(std::floor(m_Angle / TurntableWheel::slotWidth()));
    // A frame that passes several slots still makes one click and one kick.
    if (tick != m_LastTick) {
        m_LastTick = tick;
        // The decay below applies in this same frame: after 0.05 seconds a fresh kick is down to
        // 0.7, which tilts the pointer by 14 * 0.7 = 9.8 degrees.
        m_PointerKick = 1.0f;
        SoundManager::Click();
    }
    // The kick springs back within a sixth of a second; the wheel turns clockwise, so the pointer
    // is pushed to the left.
    m_PointerKick = std::max(m_PointerKick - engine::Time::unscaledDeltaTime() * 6.0f, 0.0f);
    if (pointer != nullptr) {
        pointer->setLocalEulerAngles({0.0f, 0.0f, kPointerKickDegrees * m_PointerKick});
    }
    if (m_Elapsed >= TurntableWheel::SPIN_SECONDS) {
        land();
    }
}

void Panel_Turntable::OnDisable() {
    if (m_Spinning) {
        land();
    }
}

void Panel_Turntable::OnApplicationQuit() {
    if (m_Spinning) {
        land();
    }
}

void Panel_Turntable::land() {
    // Cleared before paying, so a disable or quit that comes during or after the payout finds no
    // spin to land again.
    m_Spinning = false;
    // Snaps to the exact target, which covers both a spin cut short and a last frame that overran
    // the duration.
    setAngle(m_To);
    m_PointerKick = 0.0f;
    if (pointer != nullptr) {
        pointer->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // m_Drawn came from m_Wheel, so turntableRewardList must keep the order and size it was given
    // in Awake.
    const TurntableDetail& slot = turntableRewardList[static_cast<std::size_t>(m_Drawn)];
    std::string paid = TurntableReward::pay(slot);
    if (des != nullptr) {
        des->text = slot.rewardType == RT_None ? "SO CLOSE!" : "YOU WIN!";
    }
    if (rewardNum != nullptr) {
        rewardNum->text = paid;
    }
    SoundManager::PlaySound(SoundManager::SoundName::soundAddCounts);
    setIsLock(false);
}

void Panel_Turntable::setAngle(float value) {
    m_Angle = value;
    if (wheel != nullptr) {
        // Positive z angles turn counter-clockwise, so the sign is flipped to make a growing angle
        // turn clockwise.
        wheel->setLocalEulerAngles({0.0f, 0.0f, -value});
    }
}

} // namespace roadlet
