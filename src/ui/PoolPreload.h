#pragma once
// Background preloading of one pool: after the pool's preload delay (real time), a batch of objects
// every between-batch delay until the pool holds its preload count.

#include "engine/Component.h"
#include "ui/PoolDetail.h"

namespace roadlet {

class PoolPreload;

class PreloadMono : public engine::Component {
public:
    float m_WaitTime = 0.0f;
    const PoolDetail* m_Detail = nullptr;
    PoolPreload* m_PoolPreload = nullptr;

    void Start() override;

private:
    engine::Routine run();
};

class PoolPreload {
public:
    explicit PoolPreload(const PoolDetail& detail);
    ~PoolPreload();
    PoolPreload(const PoolPreload&) = delete;
    PoolPreload& operator=(const PoolPreload&) = delete;

    const PoolDetail* m_Detail = nullptr;
    engine::Handle<PreloadMono> m_Preload;
};

} // namespace roadlet
