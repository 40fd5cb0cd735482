#pragma once
// A flip-book: shows its pictures one after another, each for two frames, round and round.

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include <memory>
#include <vector>

namespace roadlet {

class UIAnimation : public engine::Component {
public:
    engine::Image* m_Image = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> m_Animations;
    int m_Wait = 1;
    int m_Index = 0;

    void OnEnable() override;
    void Update() override;
};

} // namespace roadlet
