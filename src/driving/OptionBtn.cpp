/*
 * Makes the pause button reachable through Instance and opens the option panel on a click. Awake
 * publishes the object and OnDestroy withdraws it; a reset registered during static initialization
 * can also empty Instance.
 */
#include "driving/OptionBtn.h"

#include "core/StaticResets.h"
#include "driving/OptionPanel.h"
#include "engine/GameObject.h"
#include "garage/SoundManager.h"
#include "ui/UIButton.h"
#include "ui/UIPanelManager.h"

namespace roadlet {

namespace {
const bool registered = (StaticResets::add(&OptionBtn::resetToStartup), true);
} // namespace

void OptionBtn::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

void OptionBtn::Awake() {
    Instance = this;
    UIButton* button = gameObject()->getComponent<UIButton>();
    if (button == nullptr) {
        button = gameObject()->addComponent<UIButton>();
    }
    button->onClick.add([this] { OnClick(); }, this);
}

void OptionBtn::OnClick() {
    SoundManager::PlaySound("click");
    UIPanelManager::Show<OptionPanel>(kPanelName);
}

void OptionBtn::OnDestroy() {
    // Another button may have taken over Instance in its own Awake; destroying this one must not
    // clear that.
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace roadlet
