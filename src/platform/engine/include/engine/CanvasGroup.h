#pragma once

#include "engine/Component.h"

namespace roadlet::engine {

// Alpha, interaction and raycast blocking for a whole subtree; alphas multiply down the tree. The
// first group of an object counts.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

protected:
    void onAttach() override;
    void onDetach() override;
};

} // namespace roadlet::engine
