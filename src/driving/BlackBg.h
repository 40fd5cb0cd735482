#pragma once
// The black cover over the screen while the driving mode first loads; the garage's start callback
// destroys it.

#include "engine/Component.h"

namespace roadlet {

class BlackBg : public engine::Component {
public:
    static inline BlackBg* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet
