#pragma once
// "selectComposeElePanel": a carousel of every car level, to choose the car that is driven. The
// car on the snap centre is named under it; a car above the highest level made shows black and
// cannot be chosen (the lock shows instead of the select button).
//
// Rows: a spacer, the 28 cars (row L is the car of level L), a spacer, so that the first and the
// last car can sit in the middle. The card on the centre is full size; cards shrink with their
// distance from it, to 0.4 at 700 units.

#include "engine/GameObject.h"
#include "engine/ListView.h"
#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

#include <vector>

namespace roadlet {

class Item_SelectComposeEle;

class Panel_SelectComposeEle : public UIPanelSelfBase {
public:
    static constexpr float SHRINK_DISTANCE = 700.0f;
    static constexpr float MIN_SCALE = 0.4f;

    engine::ListView* mLoopListView = nullptr;
    engine::Text* mNameText = nullptr;
    engine::Text* mLevelText = nullptr;
    UIButton* selectBtn = nullptr;
    engine::GameObject* unlockBtn = nullptr;
    // Builds one card under the carousel's content (set by the panel's template).
    engine::Prefab itemTemplate;
    int m_CurSelectEleLevel = 1;
    int curShowItemIndex = -1;

    // Rows of the carousel: the cars and a spacer at either end.
    static int rowCount();
    // A card's scale at a distance from the snap centre.
    static float itemScale(float distance);

    void OnEndDrag();
    void selectCallback();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::GameObject* itemFor(engine::ListView& list, int index);
    void releaseItem(engine::GameObject* item);

    std::vector<engine::GameObject*> m_FreeItems;
};

} // namespace roadlet
