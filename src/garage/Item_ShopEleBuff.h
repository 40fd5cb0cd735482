#pragma once
// A row of the shop's buff card list: the card, its effect and its gold price. A card on sale
// shows its gold button, a locked card the lock, a bought card the bought marker. Buying a card
// replaces the effect of the card of its type bought before (cards do not add up), puts the next
// card of the type on sale and moves it to the top, and moves the bought card to the end.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/UI.h"
#include "garage/ItemData_ShopBuffEle.h"
#include "state/BigInteger.h"

#include <memory>

namespace roadlet {

class UIButton;

class Item_ShopEleBuff : public engine::Component {
public:
    enum GainType { GT_Gold = 0, GT_Ad = 1, GT_Diamond = 2 };
    static constexpr int BUFF_ADDINCOME_CARD_TYPE = 0;
    static constexpr int BUFF_REDUCE_BUY_COST_CARD_TYPE = 1;

    engine::Text* mNameText = nullptr;
    engine::Image* mIcon = nullptr;
    engine::Text* mBuffText = nullptr;
    engine::Text* mBuffDescText = nullptr;
    engine::Text* mCostGoldText = nullptr;
    UIButton* gainByGold = nullptr;
    UIButton* gainByAd = nullptr;
    UIButton* gainByDiamond = nullptr;
    engine::GameObject* lockBtn = nullptr;
    engine::GameObject* boughtMark = nullptr;

    std::shared_ptr<ItemData_ShopBuffEle> mItemData;
    BigInteger m_CostGold = 0;
    int mState = 0;
    engine::ListView* mLoopListView = nullptr;

    bool inited() const { return m_Inited; }
    void Init();
    void SetItemData(std::shared_ptr<ItemData_ShopBuffEle> itemData, int itemIndex);
    void updateState(int state);
    void gainCallback(int gType);

private:
    bool m_Inited = false;
};

} // namespace roadlet
