#pragma once
// The shop ("shopPanel"): two pages, the cars one per level (Item_ShopEle rows) and the buff cards
// (Item_ShopEleBuff rows), each a recycling list fed by its data source, and the free-gold button:
// 240 seconds of the board's income for a rewarded video, its amount fixed when the panel starts
// opening.

#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/UI.h"
#include "garage/ListRowRecycler.h"
#include "ui/UIPanelSelfBase.h"

#include <cstdint>
#include <string>

namespace roadlet {

class UIButton;

class Panel_Store : public UIPanelSelfBase {
public:
    static constexpr const char* kPanelName = "shopPanel";
    // Seconds of income the free gold pays.
    static constexpr std::int32_t kFreeGoldSeconds = 240;

    engine::ListView* mLoopListViewEle = nullptr;
    engine::ListView* mLoopListViewBuff = nullptr;
    engine::GameObject* pageELeSelect = nullptr;
    engine::GameObject* pageSelectBuffTitle = nullptr;
    UIButton* pageEleButton = nullptr;
    UIButton* pageBuffButton = nullptr;
    int pageIndex = -1;
    UIButton* getGoldButton = nullptr;
    engine::Text* m_GetGoldButtonText = nullptr;
    std::int32_t m_GoldIncome = 0;
    std::string m_GoldIncomeStr;

    // The rows of the two lists.
    ListRowRecycler eleRows;
    ListRowRecycler buffRows;

    void Awake() override;
    void Start() override;

    void clickPageBtn(int index);
    void updataPage(int index);
    void OnFreeGoldGet();
    void tryRefreshBuyEleShowItems();
    engine::GameObject* OnGetItemEleByIndex(engine::ListView& listView, int index);
    engine::GameObject* OnGetItemBuffByIndex(engine::ListView& listView, int index);

private:
    void openStarted();
    void openFinished();
};

} // namespace roadlet
