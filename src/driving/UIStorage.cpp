/*
 * Drives a row of cells and two level labels, skipping null widgets. setStorageNum belongs before
 * setCurrentStorageProgress, which touches sprites only below the stored count.
 */
#include "driving/UIStorage.h"

#include <string>

namespace roadlet {

void UIStorage::setStorageNum(int value) {
    m_StorageNum = value;
    for (std::size_t i = 0; i < m_ProgressImages.size(); ++i) {
        if (m_ProgressImages[i] != nullptr) {
            m_ProgressImages[i]->gameObject()->setActive(static_cast<int>(i) < value);
        }
    }
}

void UIStorage::setCurrentStorageProgress(int value) {
    m_CurrentProgress = value;
    // With 5 cells shown and a value of 2, cells 0 and 1 get the lit sprite and 2 to 4 the unlit
    // one.
    for (std::size_t i = 0; i < m_ProgressImages.size() && static_cast<int>(i) < m_StorageNum; ++i) {
        if (m_ProgressImages[i] != nullptr) {
            m_ProgressImages[i]->sprite = static_cast<int>(i) < value ? m_ProgressOn : m_ProgressOff;
        }
    }
}

void UIStorage::setCurrentLevel(int value) {
    if (m_CurrentLevelText != nullptr) {
        m_CurrentLevelText->text = std::to_string(value);
    }
    if (m_NextLevelText != nullptr) {
        m_NextLevelText->text = std::to_string(value + 1);
    }
}

} // namespace roadlet
