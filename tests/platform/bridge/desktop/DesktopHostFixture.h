#pragma once
// A desktop host with no load delay behind every bridge contract, its screen in the window, the
// dispatcher, and an event system; `settle` lets the host thread and the main thread trade answers.

#include "bridge/desktop/DesktopBridges.h"
#include "bridge/desktop/DesktopHost.h"
#include "bridge/desktop/DesktopScreen.h"
#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "platform/bridge/BridgeFixture.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace roadlet::testing {

class DesktopHostFixture : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        engine::Screen::setSize(720, 1280);
        engine::Input::resetToStartup();
        engine::Audio::resetToStartup();
        DesktopSettings s;
        s.loadDelaySeconds = 0.0f;
        s.videoSeconds = 2.0f;
        host = std::make_unique<DesktopHost>(s);
        BridgeImplementations::use(DesktopBridges::family(*host, data.path()));
        Loom::Current();
        screen = DesktopScreen::create(*host);
        engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
        step();
    }
    void TearDown() override {
        BridgeFixture::TearDown(); // the screen goes with the engine, then the host
        host.reset();
        engine::Screen::resetToStartup();
        engine::Audio::resetToStartup();
    }
    // The host handles what was asked, the main thread runs what it answered; twice, since a frame's
    // answers may ask the host again (and the screen reports back).
    void settle() {
        for (int i = 0; i < 3; ++i) {
            host->drain();
            step();
        }
    }
    // Records a callback by name, and whether it ran on the main thread.
    std::function<void()> note(const std::string& what) {
        return [this, what] { noteNow(what); };
    }
    void noteNow(const std::string& what) {
        calls.push_back(what);
        offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
    }

    TempDir data;
    std::unique_ptr<DesktopHost> host;
    DesktopScreen* screen = nullptr;
    std::vector<std::string> calls;
    bool offMainThread = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace roadlet::testing
