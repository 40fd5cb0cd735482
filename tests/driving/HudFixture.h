#pragma once
// Driving HUD tests: a UI root on the 720 x 1280 screen and small builders for the views' parts.

#include "engine/GameObject.h"
#include "engine/UI.h"
#include "ui/UICanvas.h"
#include "ui/UiTestFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace roadlet::testing {

class HudTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = UICanvas::CreateUI();
    }

    engine::GameObject* node(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::createUI(name, parent != nullptr ? parent : ui->uiLayer);
    }
    engine::Text* label(const std::string& name, engine::Transform* parent) {
        return node(name, parent)->addComponent<engine::Text>();
    }
    static float scaleOf(const engine::Component* c) { return c->transform()->localScale().x; }

    UICanvas* ui = nullptr;
};

} // namespace roadlet::testing
