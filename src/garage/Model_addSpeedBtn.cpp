#include "garage/Model_addSpeedBtn.h"

#include "core/TimeUtils.h"
#include "engine/Time.h"
#include "garage/GarageArt.h"
#include "garage/Panel_DoubleIncome.h"
#include "state/G.h"

#include <algorithm>
#include <cmath>

namespace roadlet {
namespace {
// The button counts in milliseconds; the boost is kept in seconds.
constexpr std::int64_t kMsPerSecond = 1000;
} // namespace

void Model_addSpeedBtn::Start() {
    if (m_ShowText != nullptr) {
        m_ShowText->text = m_initShowText;
    }
    curTimeMillSecond = tempSecond = garageNowMillisecond();
    updateData(curTimeMillSecond);
}

void Model_addSpeedBtn::Update() {
    UIButton::Update();
    // Whole milliseconds a frame (ties to even), with what the rounding left over carried to the
    // next frame: at 45 frames a second every frame would otherwise lose a fifth of a millisecond
    // and a two-minute boost would show a second too long.
    double exact =
        static_cast<double>(engine::Time::deltaTime()) * static_cast<double>(kMsPerSecond) + m_CarriedMs;
    double whole = std::nearbyint(exact);
    m_CarriedMs = exact - whole;
    tempSecond += static_cast<std::int64_t>(whole);
    curTimeMillSecond = tempSecond;
    updateData(tempSecond);
    if (Panel_DoubleIncome::Instance != nullptr) {
        Panel_DoubleIncome::Instance->updateData(tempSecond);
    }
}

void Model_addSpeedBtn::updateData(std::int64_t ms) {
    std::int32_t boost = G::goldIncomeAddSpeedTime();
    if (boost == 0 || m_ShowText == nullptr) {
        return;
    }
    std::int64_t elapsed = std::max<std::int64_t>(0, ms / kMsPerSecond - G::goldIncomeAddSpeedStartTime());
    std::int64_t remaining = boost - elapsed;
    if (remaining <= 0) {
        if (m_ShowText->text != m_initShowText) {
            m_ShowText->text = m_initShowText;
        }
        return;
    }
    if (remaining != m_ShownRemaining || m_ShowText->text == m_initShowText) {
        m_ShownRemaining = remaining;
        m_ShowText->text = TimeUtils::TimeFormat(static_cast<float>(remaining));
    }
}

} // namespace roadlet
