#pragma once
// The task panel ("taskPanel"): two pages, the daily tasks (Item_TaskDaily rows) and the
// achievements (Item_TaskAchieve rows), each a recycling list fed by its data source. Every
// opening redraws the shown rows; every closing redraws the garage's task badge.

#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "garage/ListRowRecycler.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class UIButton;

class Panel_Task : public UIPanelSelfBase {
public:
    static constexpr const char* kPanelName = "taskPanel";

    engine::ListView* mLoopListViewDailyTask = nullptr;
    engine::ListView* mLoopListViewAchieve = nullptr;
    engine::GameObject* pageDailyTask = nullptr;
    engine::GameObject* pageAchieve = nullptr;
    UIButton* pageDailyButton = nullptr;
    UIButton* pageAchieveButton = nullptr;
    int pageIndex = -1;

    ListRowRecycler dailyRows;
    ListRowRecycler achieveRows;

    void Awake() override;
    void Start() override;

    void clickPageBtn(int index);
    void updataPage(int index);
    engine::GameObject* OnGetItemDailyTaskByIndex(engine::ListView& listView, int index);
    engine::GameObject* OnGetItemAchieveByIndex(engine::ListView& listView, int index);
};

} // namespace roadlet
