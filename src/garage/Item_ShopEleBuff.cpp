/*
 * Fills one buff card row and carries out its gold purchase. SetItemData stores the card and its
 * price, and updateState turns the card's state into which objects show. A click on the gold
 * button reaches gainCallback, which takes the gold, applies the card's effect, records the card
 * as bought and reorders the list source before the list is refreshed. The price charged is the
 * one cached when the row was last filled, not one worked out at the click.
 */
#include "garage/Item_ShopEleBuff.h"

#include "core/Trace.h"
#include "garage/DataSourceMgr_ShopBuff.h"
#include "garage/ResManager_ShopBuff.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"

namespace roadlet {

void Item_ShopEleBuff::Init() {
    // A second pass would add the handlers again, and one click could then charge twice.
    if (m_Inited) {
        return;
    }
    m_Inited = true;
    gainByGold->onClick.add([this] { gainCallback(GT_Gold); }, this);
    // The card row never offers these two; bound all the same, like the car row's.
    gainByAd->onClick.add([this] { gainCallback(GT_Ad); }, this);
    gainByDiamond->onClick.add([this] { gainCallback(GT_Diamond); }, this);
}

void Item_ShopEleBuff::SetItemData(std::shared_ptr<ItemData_ShopBuffEle> itemData, int /*itemIndex*/) {
    mItemData = std::move(itemData);
    if (mItemData == nullptr) {
        return;
    }
    m_CostGold = G::GetEleNeedCostGoldNum(mItemData->mLevel);
    mNameText->text = mItemData->mName;
    mBuffText->text = std::to_string(mItemData->mBuffRatio) + "%";
    mBuffDescText->text = mItemData->mBuffDesc;
    ResManager_ShopBuff* sprites = ResManager_ShopBuff::Get();
    mIcon->sprite = sprites != nullptr ? sprites->GetSpriteByName(mItemData->mIcon) : nullptr;
    mIcon->onlyWithSprite = true;
    mCostGoldText->text = ToolUtils::formatBigIntger(m_CostGold);
    updateState(DataSourceMgr_ShopBuff::cardState(mItemData->mLevel, mItemData->mType));
}

void Item_ShopEleBuff::updateState(int state) {
    mState = state;
    gainByGold->gameObject()->setActive(state == G::BCBS_Normal);
    lockBtn->setActive(state == G::BCBS_Lock);
    boughtMark->setActive(state == G::BCBS_Bought);
    gainByAd->gameObject()->setActive(false);
    gainByDiamond->gameObject()->setActive(false);
}

void Item_ShopEleBuff::gainCallback(int gType) {
    if (gType != GT_Gold || mItemData == nullptr) {
        return;
    }
    SoundManager::Click();
    Trace::Log("购买buff卡");
    // A price equal to the gold held passes and leaves exactly zero.
    if (G::player.gold() < m_CostGold) {
        UI_TIP::Show("GOLD NO ENOUGH", 0.0f);
        return;
    }
    G::player.setGold(G::player.gold() - m_CostGold);
    // Whole percent to fraction: a mBuffRatio of 25 shows as "25%" and is applied as 0.25.
    const float ratio = static_cast<float>(mItemData->mBuffRatio) / 100.0f;
    if (mItemData->mType == BUFF_ADDINCOME_CARD_TYPE) {
        G::setCurGoldIcomeBuffCardMul(ratio);
    } else if (mItemData->mType == BUFF_REDUCE_BUY_COST_CARD_TYPE) {
        G::setBuyEleReduceCostGoldBuffCardMul(ratio);
    }
    // Shown directly, because without a list source the method returns before any refresh.
    updateState(G::BCBS_Bought);
    G::updateEleBuffBuyState(mItemData->mLevel, mItemData->mType, G::BCBS_Bought);

    DataSourceMgr_ShopBuff* source = DataSourceMgr_ShopBuff::Get();
    if (source == nullptr) {
        return;
    }
    ItemData_ShopBuffEle* next = source->GetItemDataByLevelAndType(mItemData->mLevel + 1, mItemData->mType);
    source->MoveItemToLast(mItemData.get());
    // A next card that is already bought keeps its place instead of climbing above cards still on
    // sale.
    if (next == nullptr || DataSourceMgr_ShopBuff::cardState(next->mLevel, next->mType) != G::BCBS_Bought) {
        source->MoveItemToTop(next);
    }
    if (mLoopListView != nullptr) {
        mLoopListView->refreshAllShownItems();
    }
}

} // namespace roadlet
