/*
 * Lights the bar cells for a share from 0 to 1 and writes the speed text.
 */
#include "driving/UIGas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace roadlet {

void UIGas::setProgress(float value) {
    const std::size_t n = m_BarCells.size();
    for (std::size_t i = 0; i < n; ++i) {
        bool lit = false;
        if (value >= 1.0f) {
            lit = true;
        } else if (value > 0.0f) {
            // A single cell is handled first, as n - 1 would be 0. With five cells and 0.6, the
            // marks 0, 0.25 and 0.5 are reached, so three light.
            lit = n == 1 || value >= static_cast<float>(i) / static_cast<float>(n - 1);
        }
        if (m_BarCells[i] != nullptr) {
            m_BarCells[i]->setActive(lit);
        }
    }
}

void UIGas::setShow(bool value) {
    gameObject()->setActive(value);
}

void UIGas::speed(float current, float max) {
    if (m_SpeedText == nullptr) {
        return;
    }
    auto shown = [this](float v) {
        return static_cast<long>(std::floor((v - speedBaseOffset) * speedTimes));
    };
    // With the default offset and factor, speed 2 gives -10 and shows as 0, while a top speed of
    // 45 shows as 420.
    m_SpeedText->text = std::to_string(std::max(0L, shown(current))) + "/" + std::to_string(shown(max));
}

} // namespace roadlet
