#pragma once
// The delivery bar: one cell per delivery of the level, lit as deliveries are made, between the
// number of the current level and the next.

#include "core/MSingleton.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include <memory>
#include <vector>

namespace roadlet {

class UIStorage : public UISingletonComponent<UIStorage> {
public:
    std::vector<engine::Image*> m_ProgressImages;
    engine::Text* m_CurrentLevelText = nullptr;
    engine::Text* m_NextLevelText = nullptr;
    std::shared_ptr<const engine::Sprite> m_ProgressOn;
    std::shared_ptr<const engine::Sprite> m_ProgressOff;
    int m_StorageNum = 0;
    int m_CurrentProgress = 0;

    // Shows the first `value` cells and hides the rest.
    void setStorageNum(int value);
    int currentStorageProgress() const { return m_CurrentProgress; }
    // Lights the cells below `value` (of the shown ones).
    void setCurrentStorageProgress(int value);
    void setCurrentLevel(int value);
};

} // namespace roadlet
