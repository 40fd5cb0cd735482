/*
 * Pays the level reward when the panel starts to open, not when a button is tapped: getBtn only
 * clicks and closes, while the video button adds the same sum once more from its callback and then
 * closes. The opening also resets the badge layout, so updateRewardMapUnitUI(true) has to come
 * after that event or it is undone.
 */
#include "garage/Panel_UpgradeLevel.h"

#include "ads/MobileManager.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "state/G.h"

#include <cmath>
#include <string>

namespace roadlet {

void Panel_UpgradeLevel::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add(
        [this] {
            if (newLevel != nullptr) {
                newLevel->text = std::to_string(G::player.level());
            }
            G::player.setDiamond(G::player.diamond() + G::UPGRADE_LEVEL_REWARD_DIAMOND_INCOME);
            if (diamond != nullptr) {
                diamond->text = std::to_string(G::UPGRADE_LEVEL_REWARD_DIAMOND_INCOME);
            }
            // Until the board says otherwise, no new cell.
            updateRewardMapUnitUI(false);
        },
        this);
    if (getBtn != nullptr) {
        getBtn->onClick.add([this] { getCallback(); }, this);
    }
    if (getByADBtn != nullptr) {
        getByADBtn->onClick.add([this] { getByAdCallback(); }, this);
    }
}

void Panel_UpgradeLevel::updateRewardMapUnitUI(bool hasNewMapUnit) {
    if (newMapUnit == nullptr || diamondObject == nullptr) {
        return;
    }
    newMapUnit->setActive(hasNewMapUnit);
    engine::RectTransform* badge = newMapUnit->rectTransform();
    engine::RectTransform* group = diamondObject->rectTransform();
    // The diamonds mirror the badge: a badge at x -90 puts them at 90, and without a badge they
    // stand in the middle at 0. The badge itself is not moved, so its x can be read again on the
    // next call.
    float x = hasNewMapUnit ? std::fabs(badge->anchoredPosition().x) : 0.0f;
    group->setAnchoredPosition({x, badge->anchoredPosition().y});
}

void Panel_UpgradeLevel::getCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    ClosePanel();
}

void Panel_UpgradeLevel::getByAdCallback() {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    PanelVideo::request(*this, [this] {
        MobileManager::EventLabel("vbutton_award_lv", "vbutton_award_lv");
        G::player.setDiamond(G::player.diamond() + G::UPGRADE_LEVEL_REWARD_DIAMOND_INCOME);
        ClosePanel();
    });
}

} // namespace roadlet
