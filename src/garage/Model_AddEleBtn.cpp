/*
 * Fills the buy button and switches it between price and video sign by comparing the stored price
 * with the player's gold. updateData stores the price before it refreshes; UpdateIconShow can also
 * run alone when only the gold has changed.
 */
#include "garage/Model_AddEleBtn.h"

#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "state/G.h"
#include "state/ToolUtils.h"

namespace roadlet {

void Model_AddEleBtn::updateData(int elementLevel, const BigInteger& cost) {
    costNum = cost;
    if (m_EleIcon != nullptr) {
        showCarPicture(*m_EleIcon, elementLevel);
    }
    if (m_CostNum != nullptr) {
        m_CostNum->text = ToolUtils::formatBigIntger(cost);
    }
    UpdateIconShow();
}

void Model_AddEleBtn::UpdateIconShow() {
    // Gold equal to the price is enough: at a price of 100, 100 gold shows the price and 99 the
    // video sign.
    bool shortOfGold = costNum > G::player.gold();
    if (m_DiamonIcon != nullptr) {
        m_DiamonIcon->setActive(!shortOfGold);
    }
    if (m_CostNum != nullptr) {
        m_CostNum->gameObject()->setActive(!shortOfGold);
    }
    if (m_AdIcon != nullptr) {
        m_AdIcon->setActive(shortOfGold);
    }
    if (Menu::instance != nullptr) {
        Menu::instance->setShowPlayButtonTutorial(shortOfGold);
    }
}

} // namespace roadlet
