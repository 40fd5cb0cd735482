#pragma once
// A fresh engine, an empty dispatcher and the do-nothing bridges for every test.

#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "platform/engine/EngineFixture.h"

namespace roadlet::testing {

class BridgeFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }
};

} // namespace roadlet::testing
