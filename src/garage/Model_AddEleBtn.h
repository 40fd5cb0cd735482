#pragma once
// The buy button under the board: the car it offers and its price. When the player cannot pay,
// the price gives way to a video sign (the car can be had for watching a video) and the play
// button's hand points the player to the road, where gold is earned.

#include "engine/GameObject.h"
#include "engine/UI.h"
#include "state/BigInteger.h"
#include "ui/UIButton.h"

namespace roadlet {

class Model_AddEleBtn : public UIButton {
public:
    engine::Image* m_EleIcon = nullptr;
    engine::Text* m_CostNum = nullptr;
    engine::GameObject* m_DiamonIcon = nullptr;
    engine::GameObject* m_AdIcon = nullptr;
    BigInteger costNum = 0;

    void updateData(int elementLevel, const BigInteger& cost);
    void UpdateIconShow();
};

} // namespace roadlet
