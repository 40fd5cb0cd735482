#pragma once
// Plays a goods item's two animations: "idle" while it waits, and "start" stretched or squeezed so
// that its clip (`m_AnimatorTime` long) lasts exactly the loading wait.
//
// The loading wait comes from `s_SendGoodsTime`, which the driving mode sets (to its tuning
// record's); unset, it is the tuning default of 2 seconds.

#include "engine/Animator.h"
#include "engine/Component.h"

#include <functional>

namespace roadlet {

class AnimatorController : public engine::Component {
public:
    float m_AnimatorTime = 3.0f;
    engine::Animator* m_Animator = nullptr;

    static inline std::function<float()> s_SendGoodsTime;
    static constexpr float kDefaultSendGoodsTime = 2.0f;

    void ActiveIdle();
    void ActiveStart();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    static void resetToStartup();
};

} // namespace roadlet
