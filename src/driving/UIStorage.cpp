#include "driving/UIStorage.h"

#include "engine/GameObject.h"

#include <string>

namespace roadlet {

void UIStorage::setStorageNum(int value) {
    m_StorageNum = value;
    for (std::size_t i = 0; i < m_ProgressImages.size(); ++i) {
        engine::Image* cell = m_ProgressImages[i];
        if (cell == nullptr) {
            continue;
        }
        bool shown = static_cast<int>(i) < value;
        cell->gameObject()->setActive(shown);
        if (shown && m_CellSpacing > 0.0f) {
            engine::RectTransform* rect = cell->gameObject()->rectTransform();
            float x = (static_cast<float>(i) - static_cast<float>(value - 1) * 0.5f) * m_CellSpacing;
            rect->setAnchoredPosition({x, rect->anchoredPosition().y});
        }
    }
}

void UIStorage::setCurrentStorageProgress(int value) {
    m_CurrentProgress = value;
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
