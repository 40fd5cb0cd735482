/*
 * Fills one daily task row and pays its reward on a claim. Progress and state both come from the
 * saved record at the task's mId, and the state alone decides which of claim button, lock and done
 * marker show. A claim pays, reports the task to G as finished and refreshes the list, without
 * moving the row itself.
 */
#include "garage/Item_TaskDaily.h"

#include "garage/ResManager_TaskDaily.h"
#include "garage/SoundManager.h"
#include "garage/TaskDescText.h"
#include "garage/TaskReward.h"
#include "garage/TaskRowLook.h"
#include "state/G.h"
#include "ui/UIButton.h"

namespace roadlet {

void Item_TaskDaily::Init() {
    if (m_Inited) {
        return;
    }
    m_Inited = true;
    gainBtn->onClick.add([this] { gainCallback(); }, this);
}

void Item_TaskDaily::SetItemData(std::shared_ptr<ItemData_TaskDaily> itemData, int itemIndex) {
    m_Data = std::move(itemData);
    mItemDataIndex = itemIndex;
    if (m_Data == nullptr) {
        return;
    }
    mNameText->text = m_Data->mName;
    ResManager_TaskDaily* sprites = ResManager_TaskDaily::Get();
    mIcon->sprite = sprites != nullptr ? sprites->GetSpriteByName(m_Data->mIcon) : nullptr;
    mIcon->onlyWithSprite = true;
    mDescText->text = TaskDescText::format(m_Data->mDesc, {std::to_string(m_Data->mTargetNum)});
    TaskReward::show(m_Data->mRewardType, m_Data->mRewardNum, *mRewardNumText, *mRewardGoldIcon,
                     *mRewardDiamondIcon);

    // Stays at its defaults when mId has no saved record, so the row can still be filled.
    G::TaskDaily record;
    const auto& saved = G::getTaskDailyState();
    if (m_Data->mId >= 0 && static_cast<std::size_t>(m_Data->mId) < saved.size()) {
        record = saved[static_cast<std::size_t>(m_Data->mId)];
    }
    float target = static_cast<float>(m_Data->mTargetNum);
    // 2 of 5 gives 0.4; a target of zero or less shows a full bar instead of dividing.
    mTaskProgressBar->setValue(target > 0.0f ? static_cast<float>(record.curFinishTargetNum) / target : 1.0f);
    mTaskProgressText->text =
        std::to_string(record.curFinishTargetNum) + "/" + std::to_string(m_Data->mTargetNum);

    TaskRowLook look = TaskRowLook::daily(record.state);
    gainBtn->gameObject()->setActive(look.claim);
    lockImage->setActive(look.lock);
    doneMark->setActive(look.done);
}

void Item_TaskDaily::gainCallback() {
    // The lock set by SetItemData also blocks the claim here, should a click reach the button
    // beneath it.
    if (m_Data == nullptr || lockImage->activeSelf()) {
        return;
    }
    SoundManager::Click();
    TaskReward::pay(m_Data->mRewardType, m_Data->mRewardNum);
    G::finishTaskDaily(m_Data->mId);
    if (mLoopListView != nullptr) {
        mLoopListView->refreshAllShownItems();
    }
}

} // namespace roadlet
