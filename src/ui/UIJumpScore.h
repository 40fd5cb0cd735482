#pragma once
// Floating score texts ("+120" rising from where gold was earned). The texts come from the pool
// "UIJumpScorePrefab", which the resource "JumpScore/JumpScorePool" sets up the first time a text
// is shown; the game registers that resource at start-up with RegisterTemplates().

#include "core/TextForm.h"
#include "engine/GameObject.h"
#include "ui/UIJumpScoreDelta.h"

#include <string>

namespace roadlet {

class UIJumpScore : public UIJumpScoreDelta {
public:
    static constexpr const char* kPoolResource = "JumpScore/JumpScorePool";
    static constexpr const char* kPoolId = "UIJumpScorePrefab";

    // The object made from the pool resource (it removes itself once it has registered the pool).
    static engine::Handle<engine::GameObject> m_Pool;

    // Shows the value's text form under `layer` (default: the UI root's uiLayer); chain the
    // UIJumpScoreDelta setters on the result.
    template <HasTextForm T>
    static UIJumpScore Show(const T& value, engine::Transform* layer = nullptr) {
        return ShowText(textForm(value), layer);
    }
    static UIJumpScore ShowText(const std::string& text, engine::Transform* layer = nullptr);

    // Registers the "JumpScore/JumpScorePool" template: a pool container for "UIJumpScorePrefab",
    // white outlined text in the default font at size 34.
    static void RegisterTemplates();

    static void resetToStartup();
};

} // namespace roadlet
