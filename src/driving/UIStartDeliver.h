#pragma once
// The cartoon over the black cover while the driving mode loads: its pictures come in one after
// another, all in the same randomly chosen way. The garage's start callback hides it.

#include "core/MSingleton.h"
#include "driving/UIStartDeliverCartoon.h"
#include "engine/UI.h"

#include <functional>
#include <vector>

namespace roadlet {

class UIStartDeliver : public UISingletonComponent<UIStartDeliver> {
public:
    using ShowType = UIStartDeliverShowType;
    using Cartoon = UIStartDeliverCartoon;

    std::vector<engine::Transform*> m_Cartoons;
    float m_ShowTime = 0.5f;
    float m_InvokeTime = 0.1f;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<Cartoon*> m_CartoonList;

    void Show(std::function<void()> callback = {});
    void Hide();

    void Awake() override;
};

} // namespace roadlet
