#pragma once
// A fresh process state, a dispatcher and the scripted host for every test, the facade's templates
// registered, and time stepped in frames of 1/8 s (exact in binary, so "3 s later" is a frame).

#include "FakeHost.h"
#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/GameObject.h"
#include "support/ProcessFixture.h"

#include <functional>
#include <memory>

namespace roadlet::testing {

class AdsFixture : public ProcessFixture {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        ProcessFixture::SetUp();
        Loom::resetToStartup();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        frame(); // real time starts above 0, as in a running game
    }
    void TearDown() override {
        ProcessFixture::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }

    // The advertising root, its settings changed by `configure` before it wakes.
    TarvoAds* makeRoot(const std::function<void(TarvoAds&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::create("TarvoAds");
        object->setActive(false);
        auto* root = object->addComponent<TarvoAds>();
        if (configure) {
            configure(*root);
        }
        object->setActive(true);
        return root;
    }

    static void frame() { step(kFrame); }
    // Frames of kFrame until `seconds` have passed.
    static void advance(double seconds) {
        for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) {
            frame();
        }
    }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
};

} // namespace roadlet::testing
