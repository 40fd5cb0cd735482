#pragma once
// "RevivePanel": opened after a crash while the attempt has its revive left. A watched video adds
// ten seconds to the clock and the race goes on from where the car stopped; declining or letting
// the timer run out replays the level. It also shows how far the delivery had come.

#include "driving/ReviveCountdownPanel.h"
#include "engine/Image.h"
#include "engine/Text.h"

#include <memory>
#include <vector>

namespace roadlet {

class RevivePanel : public ReviveCountdownPanel {
public:
    std::vector<engine::Image*> m_ProgressImages;
    engine::Text* m_CurrentLevelText = nullptr;
    engine::Text* m_NextLevelText = nullptr;
    std::shared_ptr<const engine::Sprite> m_ProgressOn;
    std::shared_ptr<const engine::Sprite> m_ProgressOff;
    engine::Text* m_GetDiamondText = nullptr;
    // Shown on the panel only; nothing pays it.
    int m_GetDiamondNum = 300;

protected:
    void OnOpenStart() override;
    void revive() override;
};

} // namespace roadlet
