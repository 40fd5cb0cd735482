/*
 * Plays the unlock sound as the panel starts to open, and closes it on a tap of getBtn unless
 * isLock() is true at that moment.
 */
#include "garage/Panel_UnlockMewMapUnit.h"

#include "garage/SoundManager.h"

namespace roadlet {

void Panel_UnlockMewMapUnit::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add([] { SoundManager::PlaySound(SoundManager::SoundName::unlockMapUnit); }, this);
    if (getBtn != nullptr) {
        getBtn->onClick.add([this] { getCallback(); }, this);
    }
}

void Panel_UnlockMewMapUnit::getCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    ClosePanel();
}

} // namespace roadlet
