#pragma once
// A panel base for panels that add nothing to the creation and destruction hooks of UIPanel.

#include "ui/UIPanel.h"

namespace roadlet {

class UIPanelSelfBase : public UIPanel {
public:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace roadlet
