/*
 * Runs one row of the car shop. SetItemData fills the row and shows the button that ShopEleOffer
 * picks for the level: diamonds, a video, gold, or none while locked. A press goes through
 * gainCallback, which asks the board to place the car and refreshes the gold price when that
 * succeeds. Init has to run before the buttons respond, and SetItemData before a press, since the
 * press takes its level and costs from what was filled in.
 */
#include "garage/Item_ShopEle.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "core/Trace.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/ResManager_ShopEle.h"
#include "garage/ShopBoard.h"
#include "garage/ShopEleOffer.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"

#include <cmath>
#include <cstdio>

namespace roadlet {
namespace {

void show(engine::Component* c, bool shown) {
    if (c != nullptr) {
        c->gameObject()->setActive(shown);
    }
}

// The reduction in percent as players read it: 10, 12.5.
std::string percentText(float multiplier) {
    // Rounds to two decimals, which hides float noise: 0.125 becomes 1250, then 12.5. %g then
    // drops trailing zeros, so 0.1 reads 10.
    double percent = std::round(static_cast<double>(multiplier) * 10000.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent);
    return text;
}

} // namespace

void Item_ShopEle::Init() {
    // A second set of handlers would make one press buy twice.
    if (m_Inited) {
        return;
    }
    m_Inited = true;
    gainByGold->onClick.add([this] { gainCallback(GT_Gold); }, this);
    gainByAd->onClick.add([this] { gainCallback(GT_Ad); }, this);
    gainByDiamond->onClick.add([this] { gainCallback(GT_Diamond); }, this);
}

void Item_ShopEle::showGoldPrice(int level) {
    m_CostGold = G::GetEleNeedCostGoldNum(level);
    mCostGoldText->text = ToolUtils::formatBigIntger(m_CostGold);
    show(gainByGold, true);
    // The discount note appears only beside a gold price, and only while a reduction card is in
    // effect.
    show(mBuffDescText, G::buyEleReduceCostGoldBuffCardMul() > 0.0f);
}

void Item_ShopEle::SetItemData(const ItemData_ShopEle& itemData, int itemIndex) {
    mItemDataIndex = itemIndex;
    const int level = itemData.mLevel;
    mNameText->text = itemData.mName;
    mLevelText->text = std::to_string(level);
    ResManager_ShopEle* sprites = ResManager_ShopEle::Get();
    mIcon->sprite = sprites != nullptr ? sprites->GetSpriteByName(itemData.mIcon) : nullptr;
    // Falls back to the car table's picture when the shop's sprites lack this one.
    if (mIcon->sprite == nullptr) {
        showCarPicture(*mIcon, level);
    }
    mIcon->onlyWithSprite = true;
    m_CostGold = G::GetEleNeedCostGoldNum(level);
    m_CostDiamond = itemData.mCostDiamond;
    mBuffDescText->text = "DEPRECIATE" + percentText(G::buyEleReduceCostGoldBuffCardMul()) + "%";
    show(mBuffDescText, false);

    ShopEleOffer::Offer offer = ShopEleOffer::offerFor(level, G::curMaxComposeEleLevel(), G::curTimeSecond(),
                                                       G::lastGainEleByShopADSecond());
    // A row can be filled again with another car, so all three buttons are hidden before the offer
    // shows its own.
    show(gainByGold, false);
    show(gainByAd, false);
    show(gainByDiamond, false);
    unlockBtn->setActive(offer == ShopEleOffer::Locked);
    switch (offer) {
    case ShopEleOffer::Diamond:
        mCostDiamondText->text = std::to_string(m_CostDiamond);
        show(gainByDiamond, true);
        break;
    case ShopEleOffer::Ad:
        mCostGoldText->text = ToolUtils::formatBigIntger(m_CostGold);
        show(gainByAd, true);
        break;
    case ShopEleOffer::Gold:
        showGoldPrice(level);
        break;
    case ShopEleOffer::Locked:
        break;
    }
}

void Item_ShopEle::gainCallback(int type) {
    // The flag is true while a purchase is running, so further presses are dropped until it ends.
    // Every way out below has to clear it, or the row would stay dead.
    if (m_CanTouch) {
        return;
    }
    m_CanTouch = true;
    SoundManager::Click();
    // The level is read back from the label; text that is not a number becomes 0 and is turned
    // away below.
    const int level = ToolUtils::ParseInt(mLevelText->text).value_or(0);
    ComposeHandleLayer* board = shopBoard();
    if (board == nullptr || level < 1) {
        m_CanTouch = false;
        return;
    }
    if (type == GT_Diamond) {
        board->randomAddComposeElement(BigInteger(0), level, m_CostDiamond);
        m_CanTouch = false;
        return;
    }
    if (type == GT_Gold) {
        if (board->randomAddComposeElement(m_CostGold, level, 0)) {
            // Its purchase count grew, and with it the price.
            m_CostGold = G::GetEleNeedCostGoldNum(level);
            mCostGoldText->text = ToolUtils::formatBigIntger(m_CostGold);
        }
        m_CanTouch = false;
        return;
    }
    // The row may be destroyed while the video plays, so the callbacks hold a handle and test it
    // instead of using this.
    engine::Handle<Item_ShopEle> self(this);
    auto noVideo = [self] {
        if (self) {
            self->m_CanTouch = false;
        }
        UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        noVideo();
        return;
    }
    video->Show(
        [self, level](bool watched) {
            if (!watched) {
                if (self) {
                    self->m_CanTouch = false;
                }
                UI_TIP::Show("VIDEO PLAY FAILURE!", 0.0f);
                return;
            }
            // The board is looked up again because the earlier pointer may no longer be valid once
            // the video ends.
            ComposeHandleLayer* live = shopBoard();
            bool placed = live != nullptr && live->randomAddComposeElement(BigInteger(0), level, 0);
            if (placed) {
                Trace::Log("商店看视频得车", level);
                // Stored only when the car was placed, so a failed placement does not count as the
                // last car gained by video. offerFor takes this time into account when choosing
                // the next offer.
                G::setLastGainEleByShopADSecond(G::curTimeSecond());
            }
            if (Item_ShopEle* row = self.get()) {
                if (placed) {
                    show(row->gainByAd, false);
                    row->showGoldPrice(level);
                }
                row->m_CanTouch = false;
            }
            // Counts toward the daily video task even if no car could be placed or the row is
            // gone; an unwatched video has already returned above.
            G::addTaskDailyFinishNumAndUpdateState(G::TASK_DAILY_LOOKAD);
        },
        noVideo);
}

} // namespace roadlet
