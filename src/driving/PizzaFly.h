#pragma once
// The delivery point's flying goods: still until the car unloads there, then its animator plays the
// "Fly_Int" = 1 state.

#include "engine/Animator.h"
#include "engine/Component.h"

namespace roadlet {

class PizzaFly : public engine::Component {
public:
    static inline PizzaFly* Instance = nullptr;

    bool canPlay = false;
    engine::Animator* ani = nullptr;

    void ResetAnimator();
    void Show();

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet
