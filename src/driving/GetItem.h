#pragma once
// The goods item handed over at the start of a level (and the pick-ups along the road). Each one
// that starts wears the next of its colours, cycling through them across items; the last one used
// is kept under "Skin" (1-based).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/MeshRenderer.h"

#include <string>
#include <vector>

namespace roadlet {

class AnimatorController;

class GetItem : public engine::Component {
public:
    AnimatorController* m_Avatar = nullptr;
    engine::MeshRenderer* m_SelfMaterial = nullptr;
    // The colours the item can wear.
    std::vector<engine::Color> m_RandomMaterial;
    std::string m_Skin = "Skin";

    void ChangeSkin();
    void OnInit();
    void ActiveStart();

    void Start() override;

private:
    int skinIndex() const;
    void setSkinIndex(int value);
};

} // namespace roadlet
