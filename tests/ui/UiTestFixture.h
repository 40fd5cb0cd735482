#pragma once
// A UI test: fresh process state, a 720 x 1280 screen, the asset folder, and synthesised pointer
// input (the engine applies it at the start of the next stepped frame). Screen points have their
// origin at the bottom left; on the 720 x 1280 screen one canvas unit of the UI root is one pixel,
// with the canvas origin at the screen centre.

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UI.h"
#include "support/ProcessFixture.h"

#include <gtest/gtest.h>

namespace roadlet::testing {

// The screen point of a point of the UI root's canvas (on the 720 x 1280 screen).
inline engine::Vector2 screenAt(float x, float y) {
    return {360.0f + x, 640.0f + y};
}

// Pointer gestures, each applied by one frame.
inline void frame() {
    engine::Engine::current().step(1.0f / 45.0f);
}
inline void press(engine::Vector2 p) {
    engine::Input::pressAt(p);
    frame();
}
inline void moveTo(engine::Vector2 p) {
    engine::Input::moveTo(p);
    frame();
}
inline void release(engine::Vector2 p) {
    engine::Input::releaseAt(p);
    frame();
}
inline void tap(engine::Vector2 p) {
    press(p);
    release(p);
}

class UiTest : public ProcessFixture {
protected:
    void SetUp() override {
        ProcessFixture::SetUp();
        engine::Resources::setRoot(engine::resolveAssetFolder());
        engine::Screen::setSize(720, 1280);
        engine::Input::resetToStartup();
    }
    void TearDown() override {
        ProcessFixture::TearDown();
        engine::Input::resetToStartup();
        engine::Screen::setSize(720, 1280);
    }

    // Frames of `dt` until `seconds` have passed.
    static void run(float seconds, float dt = 0.02f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            step(dt);
        }
    }
};

} // namespace roadlet::testing
