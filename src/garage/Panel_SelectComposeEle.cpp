/*
 * Runs the carousel that picks the driving car. Start hands the list view its row count and the
 * callbacks that supply and take back cards, which are reused through m_FreeItems. LateUpdate then
 * scales and tints the cards on show and calls OnEndDrag, which turns the row nearest the centre
 * into the selected level, its name and the right button. selectCallback passes that level on to
 * the showcase, or straight to G when there is none.
 */
#include "garage/Panel_SelectComposeEle.h"

#include "core/Trace.h"
#include "garage/Item_SelectComposeEle.h"
#include "garage/Menu.h"
#include "garage/Model_ShowComposeEle.h"
#include "garage/SoundManager.h"
#include "state/DictManger.h"
#include "state/G.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace roadlet {

int Panel_SelectComposeEle::rowCount() {
    return static_cast<int>(DictManger::m_ComposeEleDict.data.size()) + 2;
}

// Falls in a straight line with the distance to either side: 140 units give 1 - 140 / 700 = 0.8,
// and from 420 units on the clamp holds 0.4.
float Panel_SelectComposeEle::itemScale(float distance) {
    return std::clamp(1.0f - std::fabs(distance) / SHRINK_DISTANCE, MIN_SCALE, 1.0f);
}

void Panel_SelectComposeEle::Awake() {
    UIPanelSelfBase::Awake();
    onOpenFinish.add(
        [this] {
            if (mLoopListView != nullptr && mLoopListView->gameObject()->activeInHierarchy()) {
                // The driving car's row in the middle: the row before it at the start.
                mLoopListView->jumpTo(std::max(G::curUseComposeEleLevel() - 1, 0), 0.0f);
            }
        },
        this);
    if (selectBtn != nullptr) {
        selectBtn->onClick.add([this] { selectCallback(); }, this);
    }
}

void Panel_SelectComposeEle::Start() {
    if (mLoopListView == nullptr) {
        return;
    }
    mLoopListView->onSnapped = [this](engine::ListView&, int) { OnEndDrag(); };
    mLoopListView->init(
        rowCount(), [this](engine::ListView& list, int index) { return itemFor(list, index); },
        [this](engine::ListView&, engine::GameObject* item) { releaseItem(item); });
    mLoopListView->jumpTo(std::max(G::curUseComposeEleLevel() - 1, 0), 0.0f);
}

engine::GameObject* Panel_SelectComposeEle::itemFor(engine::ListView& list, int index) {
    engine::GameObject* item = nullptr;
    // Cards that scrolled out are used before a new one is built. Without a free card or a
    // template the result is null.
    if (!m_FreeItems.empty()) {
        item = m_FreeItems.back();
        m_FreeItems.pop_back();
    } else if (itemTemplate.build) {
        item = itemTemplate.instantiate(list.content());
    }
    if (item == nullptr) {
        return nullptr;
    }
    if (auto* card = item->getComponent<Item_SelectComposeEle>()) {
        // A reused card still holds its former row's content, so it is filled at every handover.
        card->fill(index, rowCount());
    }
    return item;
}

void Panel_SelectComposeEle::releaseItem(engine::GameObject* item) {
    item->setActive(false);
    m_FreeItems.push_back(item);
}

void Panel_SelectComposeEle::LateUpdate() {
    if (mLoopListView == nullptr) {
        return;
    }
    int rows = rowCount();
    int highest = G::curMaxComposeEleLevel();
    for (int index = 0; index < rows; ++index) {
        engine::GameObject* item = mLoopListView->shownItem(index);
        if (item == nullptr) {
            continue;
        }
        auto* card = item->getComponent<Item_SelectComposeEle>();
        if (card == nullptr || card->mIcon == nullptr) {
            continue;
        }
        float scale = itemScale(mLoopListView->distanceToSnapCenter(index));
        card->mIcon->transform()->setLocalScale({scale, scale, 1.0f});
        // Rows are numbered like levels, so the row index compares directly with the highest level
        // made.
        card->mIcon->color = index > highest ? engine::Color::black() : engine::Color::white();
    }
    // Called each frame as well as on snapping, so the name and the buttons follow the cards
    // during a drag.
    OnEndDrag();
}

void Panel_SelectComposeEle::OnEndDrag() {
    if (mLoopListView == nullptr || mLoopListView->shownItemCount() == 0) {
        return;
    }
    int index = mLoopListView->nearestToSnapCenter();
    // The spacers at either end name no car.
    if (index == curShowItemIndex || index <= 0 || index >= rowCount() - 1) {
        return;
    }
    curShowItemIndex = index;
    m_CurSelectEleLevel = index;
    const auto& cars = DictManger::m_ComposeEleDict.data;
    if (mNameText != nullptr) {
        // Row 1 is the first car, hence the index less one; the range test above keeps it inside
        // the list.
        mNameText->text = cars[static_cast<std::size_t>(index - 1)].name;
    }
    if (mLevelText != nullptr) {
        mLevelText->text = "LV." + std::to_string(index);
    }
    bool locked = index > G::curMaxComposeEleLevel();
    if (selectBtn != nullptr) {
        selectBtn->gameObject()->setActive(!locked);
    }
    if (unlockBtn != nullptr) {
        unlockBtn->setActive(locked);
    }
}

void Panel_SelectComposeEle::selectCallback() {
    // The level is tested here too, so the rule does not rest on the button being hidden.
    if (isLock() || m_CurSelectEleLevel > G::curMaxComposeEleLevel()) {
        return;
    }
    SoundManager::Click();
    Trace::Log("选择驾驶的车", m_CurSelectEleLevel);
    if (Menu::instance != nullptr && Menu::instance->showCurUseEle != nullptr) {
        // replaceEle changes the showcase and the driving car together; without a showcase the
        // level alone is set.
        Menu::instance->showCurUseEle->replaceEle(m_CurSelectEleLevel);
    } else {
        G::setCurUseComposeEleLevel(m_CurSelectEleLevel);
    }
    ClosePanel();
}

} // namespace roadlet
