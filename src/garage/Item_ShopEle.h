#pragma once
// A row of the shop's car list: the car's picture, name and level, and what it costs. Which button
// shows follows ShopEleOffer: gold (with the discount note while a cost-reduction card is owned),
// a free car for a video, diamonds, or the lock.
//
// `m_CanTouch` is set while a purchase of this row is under way (a video being watched); taps on
// the row are ignored meanwhile. Gold and diamond purchases finish at once.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UI.h"
#include "garage/ItemData_ShopEle.h"
#include "state/BigInteger.h"

#include <memory>

namespace roadlet {

class UIButton;

class Item_ShopEle : public engine::Component {
public:
    enum GainType { GT_Gold = 0, GT_Ad = 1, GT_Diamond = 2 };

    engine::Text* mNameText = nullptr;
    engine::Image* mIcon = nullptr;
    engine::Text* mLevelText = nullptr;
    engine::Text* mBuffDescText = nullptr;
    engine::Text* mCostGoldText = nullptr;
    engine::Text* mCostDiamondText = nullptr;
    UIButton* gainByGold = nullptr;
    UIButton* gainByAd = nullptr;
    UIButton* gainByDiamond = nullptr;
    engine::GameObject* unlockBtn = nullptr;

    BigInteger m_CostGold = 0;
    std::int32_t m_CostDiamond = 0;
    int mItemDataIndex = -1;
    bool m_CanTouch = false;

    bool inited() const { return m_Inited; }
    // Binds the three buttons (once).
    void Init();
    void SetItemData(const ItemData_ShopEle& itemData, int itemIndex);
    void gainCallback(int type);

private:
    // The gold button with the present price, and the discount note when a card lowers prices.
    void showGoldPrice(int level);
    bool m_Inited = false;
};

} // namespace roadlet
