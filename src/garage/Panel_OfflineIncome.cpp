#include "garage/Panel_OfflineIncome.h"

#include "core/Trace.h"
#include "garage/PanelVideo.h"
#include "garage/SoundManager.h"
#include "state/G.h"
#include "state/ToolUtils.h"

namespace roadlet {

void Panel_OfflineIncome::Awake() {
    UIPanelSelfBase::Awake();
    // The garage screen settles the time away just before it opens the panel; the amount it paid
    // shows at once, and loadData may still give another.
    onOpenStart.add([this] { loadData(G::offLineGoldIncome); }, this);
    if (gainByAd != nullptr) {
        gainByAd->onClick.add([this] { gainCallback(GT_Ad); }, this);
    }
    if (gainByDiamond != nullptr) {
        gainByDiamond->onClick.add([this] { gainCallback(GT_Diamond); }, this);
    }
}

void Panel_OfflineIncome::loadData(const BigInteger& goldCount) {
    if (gold != nullptr) {
        gold->text = ToolUtils::formatBigIntger(goldCount);
    }
}

void Panel_OfflineIncome::gainCallback(GainType type) {
    if (isLock()) {
        return;
    }
    setIsLock(true);
    SoundManager::Click();
    G::setLastOffLineStartSecond(G::curTimeSecond());
    if (type == GT_Diamond) {
        ClosePanel();
        return;
    }
    PanelVideo::request(*this, [this] {
        G::player.setGold(G::player.gold() + G::offLineGoldIncome);
        Trace::Log("离线收益翻倍", toDecimalText(G::offLineGoldIncome));
        ClosePanel();
    });
}

} // namespace roadlet
