#pragma once
// The notice of a new board cell. Nothing opens it: the level-up panel already shows the new cell
// with its badge, and a second panel for the same news would only be one more tap. It is kept
// registered ("unlockMapUnitPanel") for a screen that wants the notice on its own.

#include "engine/UI.h"
#include "ui/UIButton.h"
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

class Panel_UnlockMewMapUnit : public UIPanelSelfBase {
public:
    engine::Image* unlockEle = nullptr;
    engine::Text* unlockEleName = nullptr;
    UIButton* getBtn = nullptr;

    void getCallback();

    void Awake() override;
};

} // namespace roadlet
