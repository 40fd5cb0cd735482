#pragma once
// The merge animation on a freshly merged car: the two merged cars slide into each other, then a
// flash plays its frames from the last to the first, one per frame, and the callback runs. It gives
// up 1.2 s after it started at the latest (a frame rate far below the game's); the merge it shows
// still completes then, so a slow device never loses the new car's level, exp or unlock.

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include <functional>
#include <memory>
#include <vector>

namespace roadlet {

class Model_ComposeEleAni : public engine::Component {
public:
    engine::Image* image1 = nullptr;
    engine::Image* image2 = nullptr;
    engine::Image* image = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> animationSprites;
    int m_RunAction = -1;
    int m_SpriteIndex = -1;
    std::function<void()> finishCallback;

    static constexpr float kTimeLimit = 1.2f;

    int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }
    void Reset();
    void show(int eleLevel, std::function<void()> finishCallbackTemp);
    // Back to the pool at once, without the callback.
    void Remove();
    // Hands over the callback of a merge still playing (and forgets it), for an owner that cuts the
    // animation short but wants the merge to complete.
    std::function<void()> takeFinishCallback();
    bool running() const { return m_RunAction >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void timedOut();
};

} // namespace roadlet
