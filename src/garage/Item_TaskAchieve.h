#pragma once
// A row of the task panel for an achievement: its progress is the merge counter of its car level, and a claim
// moves it to the end of the list at once. The claim button shows with a lock over it until the target is
// reached; the done marker replaces it once the reward is taken.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/UI.h"
#include "garage/ItemData_TaskAchieve.h"

#include <memory>

namespace roadlet {

class UIButton;

class Item_TaskAchieve : public engine::Component {
public:
    engine::Text* mNameText = nullptr;
    engine::Image* mIcon = nullptr;
    engine::Text* mDescText = nullptr;
    engine::Text* mRewardNumText = nullptr;
    engine::GameObject* mRewardGoldIcon = nullptr;
    engine::GameObject* mRewardDiamondIcon = nullptr;
    engine::FillBar* mTaskProgressBar = nullptr;
    engine::Text* mTaskProgressText = nullptr;
    UIButton* gainBtn = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::GameObject* doneMark = nullptr;

    std::shared_ptr<ItemData_TaskAchieve> m_Data;
    int mItemDataIndex = -1;
    engine::ListView* mLoopListView = nullptr;

    bool inited() const { return m_Inited; }
    void Init();
    void SetItemData(std::shared_ptr<ItemData_TaskAchieve> itemData, int itemIndex);
    void gainCallback();

private:
    bool m_Inited = false;
};

} // namespace roadlet
