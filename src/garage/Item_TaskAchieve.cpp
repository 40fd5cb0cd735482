/*
 * Fills one achievement row from its task data and the saved game state, and pays its reward on a
 * claim. SetItemData works out the progress from the merge counters, then combines it with the
 * stored state to choose between claim button, lock and done marker. gainCallback relies on that
 * result: a visible lock means there is nothing to claim yet.
 */
#include "garage/Item_TaskAchieve.h"

#include "garage/DataSourceMgr_TaskAchieve.h"
#include "garage/ResManager_TaskAchieve.h"
#include "garage/SoundManager.h"
#include "garage/TaskDescText.h"
#include "garage/TaskReward.h"
#include "garage/TaskRowLook.h"
#include "state/G.h"
#include "ui/UIButton.h"

namespace roadlet {

void Item_TaskAchieve::Init() {
    // Keeps the click handler single; a second one could pay the reward twice for one click.
    if (m_Inited) {
        return;
    }
    m_Inited = true;
    gainBtn->onClick.add([this] { gainCallback(); }, this);
}

void Item_TaskAchieve::SetItemData(std::shared_ptr<ItemData_TaskAchieve> itemData, int itemIndex) {
    m_Data = std::move(itemData);
    mItemDataIndex = itemIndex;
    if (m_Data == nullptr) {
        return;
    }
    mNameText->text = m_Data->mName;
    ResManager_TaskAchieve* sprites = ResManager_TaskAchieve::Get();
    mIcon->sprite = sprites != nullptr ? sprites->GetSpriteByName(m_Data->mIcon) : nullptr;
    mIcon->onlyWithSprite = true;
    mDescText->text = TaskDescText::format(
        m_Data->mDesc, {std::to_string(m_Data->mTargetNum), std::to_string(m_Data->mTargetLevel)});
    TaskReward::show(m_Data->mRewardType, m_Data->mRewardNum, *mRewardNumText, *mRewardGoldIcon,
                     *mRewardDiamondIcon);

    int merged = 0;
    const auto& counts = G::getComposeEleTimesDetailed();
    // Counters start at level 1, so level 3 reads counts[2]; a level outside the table shows zero
    // merges.
    if (m_Data->mTargetLevel >= 1 && static_cast<std::size_t>(m_Data->mTargetLevel) <= counts.size()) {
        merged = counts[static_cast<std::size_t>(m_Data->mTargetLevel - 1)];
    }
    float target = static_cast<float>(m_Data->mTargetNum);
    // 3 merges of 12 put the bar at 0.25; a target of zero or less fills it instead of dividing by
    // zero.
    mTaskProgressBar->setValue(target > 0.0f ? static_cast<float>(merged) / target : 1.0f);
    mTaskProgressText->text = std::to_string(merged) + "/" + std::to_string(m_Data->mTargetNum);

    std::int32_t state = G::TFS_UnFinish;
    const auto& states = G::getTaskAchieveState();
    if (m_Data->mId >= 0 && static_cast<std::size_t>(m_Data->mId) < states.size()) {
        state = states[static_cast<std::size_t>(m_Data->mId)];
    }
    // Reads the bar's value back, so the bar has to be set first.
    TaskRowLook look = TaskRowLook::achieve(state, mTaskProgressBar->value() >= 1.0f);
    if (look.changes) {
        gainBtn->gameObject()->setActive(look.claim);
        lockImage->setActive(look.lock);
        doneMark->setActive(look.done);
    }
}

void Item_TaskAchieve::gainCallback() {
    if (m_Data == nullptr || lockImage->activeSelf()) {
        return;
    }
    SoundManager::Click();
    TaskReward::pay(m_Data->mRewardType, m_Data->mRewardNum);
    G::updateTaskAchieveState(m_Data->mId, G::TFS_Finish);
    if (DataSourceMgr_TaskAchieve* source = DataSourceMgr_TaskAchieve::Get()) {
        source->MoveItemToLast(m_Data.get());
    }
    // Comes last, so that the refresh sees the new state and order.
    if (mLoopListView != nullptr) {
        mLoopListView->refreshAllShownItems();
    }
}

} // namespace roadlet
