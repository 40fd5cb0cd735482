/*
 * Shows the remaining time on a label reached through a static pointer. Awake publishes the
 * object, and Show restores the normal colour that ChangeColor replaced.
 */
#include "driving/UI_CountTime.h"

#include "core/StaticResets.h"
#include "engine/GameObject.h"

#include <cmath>
#include <string>

namespace roadlet {
namespace {
// The comma expression turns the registration into an initialiser, so it runs during static
// initialisation.
const bool registered = (StaticResets::add(&UI_CountTime::resetToStartup), true);
} // namespace

void UI_CountTime::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void UI_CountTime::Awake() {
    Instance = this;
}

void UI_CountTime::OnDestroy() {
    // A newer label may already have taken the pointer over, and it must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UI_CountTime::Init(float time) {
    if (m_CountTimeText != nullptr) {
        // Rounds down, so 12.9 reads "12".
        m_CountTimeText->text = std::to_string(static_cast<long long>(std::floor(time)));
    }
}

void UI_CountTime::ChangeColor() {
    if (m_CountTimeText != nullptr) {
        m_CountTimeText->color = kWarnColor;
    }
}

void UI_CountTime::Show() {
    if (m_CountTimeText != nullptr) {
        m_CountTimeText->color = kNormalColor;
    }
    gameObject()->setActive(true);
}

void UI_CountTime::Hide() {
    gameObject()->setActive(false);
}

} // namespace roadlet
