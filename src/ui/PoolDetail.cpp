/*
 * Fills in a pool's settings and keeps them consistent: SetData clamps what code passes in, while
 * OnValidate repairs fields edited directly by comparing them with their earlier state.
 */
#include "ui/PoolDetail.h"

#include <algorithm>

namespace roadlet {

void PoolDetail::SetData(std::string id, engine::Prefab item, int maxPoolSize, bool usePreload,
                         int preloadNums, float preloadBetweenDelay, float preloadDelay, int preloadOnce,
                         bool sendMessage) {
    m_ID = std::move(id);
    m_Item = std::move(item);
    m_MaxPoolSize = std::max(0, maxPoolSize);
    m_UsePreload = usePreload;
    // The size is set first because it is the upper bound here: size 5 with count 8 gives 5, and a
    // negative size gives 0.
    m_PreloadNums = std::clamp(preloadNums, 0, m_MaxPoolSize);
    m_PreloadBetweenDelay = preloadBetweenDelay;
    m_PreloadDelay = std::clamp(preloadDelay, 0.03f, 10.0f);
    m_PreloadOnce = std::clamp(preloadOnce, 1, 10);
    m_SendMessage = sendMessage;
}

void PoolDetail::SetData(std::string id, engine::Prefab item, bool sendMessage) {
    SetData(std::move(id), std::move(item), 10, false, 0, 1.0f, 0.0f, 1, sendMessage);
}

void PoolDetail::SetData(std::string id, engine::Prefab item) {
    SetData(std::move(id), std::move(item), false);
}

void PoolDetail::OnValidate(const PoolDetail& before) {
    if (m_MaxPoolSize < 0) {
        m_MaxPoolSize = 0;
    }
    // With a count of 6, a size cut from 10 to 4 lowers the count to 4; a count raised to 15
    // against size 10 lifts the size to 15.
    if (m_PreloadNums > m_MaxPoolSize) {
        if (m_MaxPoolSize < before.m_MaxPoolSize) {
            m_PreloadNums = m_MaxPoolSize; // the size shrank
        } else {
            m_MaxPoolSize = m_PreloadNums; // the count grew
        }
    }
    if (!m_UsePreload) {
        m_PreloadNums = 0;
    } else if (m_PreloadNums < 1) {
        m_PreloadNums = 1;
        m_MaxPoolSize = std::max(m_MaxPoolSize, 1);
    }
    // Templates are compared by name only.
    bool templateChanged = (m_Item.has_value() != before.m_Item.has_value()) ||
                           (m_Item && before.m_Item && m_Item->name != before.m_Item->name);
    if (templateChanged && m_Item) {
        m_ID = m_Item->name;
    }
}

} // namespace roadlet
