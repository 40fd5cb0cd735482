/*
 * Fills a day card and switches its look through two objects, the cover and the highlight. Each
 * look goes through show, which sets both, so nothing of the previous look remains; parts that are
 * not set are skipped.
 */
#include "garage/UI_SigninCell.h"

#include "garage/SoundManager.h"

#include <string>

namespace roadlet {

void UI_SigninCell::InitData(int reward, int index) {
    rewardNum = reward;
    day = index;
    if (dayText) {
        dayText->text = "DAY " + std::to_string(index + 1);
    }
    if (numText) {
        numText->text = std::to_string(reward);
    }
    if (gotBgGO) {
        // The highlight is not touched here and stays as it was until a look is set.
        gotBgGO->setActive(false);
    }
}

void UI_SigninCell::show(bool current, bool got) {
    if (shine) {
        shine->setActive(current);
    }
    if (gotBgGO) {
        gotBgGO->setActive(got);
    }
}

void UI_SigninCell::setCommon() {
    show(false, false);
}

void UI_SigninCell::setCurrent() {
    show(true, false);
}

void UI_SigninCell::setGot() {
    show(false, true);
}

void UI_SigninCell::PlayAddSound() {
    SoundManager::PlaySound(SoundManager::SoundName::soundAddCounts);
}

} // namespace roadlet
