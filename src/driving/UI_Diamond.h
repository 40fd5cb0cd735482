#pragma once
// The diamond counter of the driving screen, reachable for whoever pays diamonds.

#include "engine/Component.h"
#include "engine/UI.h"

namespace roadlet {

class UI_Diamond : public engine::Component {
public:
    static inline UI_Diamond* Instance = nullptr;

    engine::Text* m_DiamondText = nullptr;

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet
