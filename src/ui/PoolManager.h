#pragma once
// Owns the two hidden resting places of idle pooled objects (one for UI objects, one for the rest),
// registers pools, and trims oversized pools every TickTime seconds. Survives scene loads.

#include "core/MSingleton.h"
#include "ui/PoolDetail.h"

#include <vector>

namespace roadlet {

class PoolContainer;

class PoolManager : public MSingletonComponent<PoolManager> {
public:
    float TickTime = 1.0f;
    engine::GameObject* uiPool = nullptr;
    engine::GameObject* commonPool = nullptr;

    void CreatePool(PoolContainer* pool);
    // Registers each detail, from the last to the first.
    void CreatePool(const std::vector<PoolDetail>& items);
    // The hidden parent for idle objects of that kind, made on first use.
    engine::Transform* restingParent(bool ui);

    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
};

// Scene data: pools to register when the scene starts. Its own object is removed once started.
class PoolContainer : public engine::Component {
public:
    std::vector<PoolDetail> m_Items;
    const std::vector<PoolDetail>& items() const { return m_Items; }

    void Awake() override;
    void Start() override;
};

} // namespace roadlet
