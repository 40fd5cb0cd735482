/*
 * Builds its own overlay canvas with one text label and writes a smoothed frame time into it every
 * frame. Awake creates both objects and keeps handles to them; the other methods check those
 * handles before using the objects. The canvas is separate from this component's object, so
 * enabling, disabling and destroying are passed on to it by hand.
 */
#include "ui/FPSIndicator.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <cmath>
#include <cstdio>

namespace roadlet {
namespace {

// Rounds half away from zero, as the read-out's number format does.
double roundTo(double value, double step) {
    return std::round(value / step) * step;
}

} // namespace

std::string FPSIndicator::Format(float seconds) {
    double ms = roundTo(static_cast<double>(seconds) * 1000.0, 0.1);
    // 0.02 seconds gives "20.0 ms (50 FPS)". Zero, the value before the first update, shows 0 FPS
    // instead of dividing by zero.
    double fps = seconds > 0.0f ? std::round(1.0 / static_cast<double>(seconds)) : 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f FPS)", ms, fps);
    return buffer;
}

void FPSIndicator::Awake() {
    MComponent::Awake();
    // One screen pixel per unit, so the font size is in pixels of the screen.
    engine::GameObject* canvasObject = engine::GameObject::createUI("FPSIndicator");
    canvasObject->setLayer(engine::Layers::UI);
    auto* canvas = canvasObject->addComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 30000;
    auto* scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.0f;

    engine::GameObject* textObject = engine::GameObject::createUI("FPSText", &canvasObject->transform());
    engine::RectTransform* rect = textObject->rectTransform();
    // Anchors and pivot share the top left corner, so a zero offset pins the label there and its
    // size extends right and down.
    rect->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->setPivot({0.0f, 1.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    auto* text = textObject->addComponent<engine::Text>();
    text->font = engine::Resources::defaultFont();
    text->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    text->alignment = engine::Text::Alignment::UpperLeft;
    text->raycastTarget = false;
    m_Canvas = canvasObject;
    m_Label = text;
    // Only works once m_Label is set, as layout returns early without a label.
    layout();
}

void FPSIndicator::layout() {
    engine::Text* text = m_Label.get();
    if (text == nullptr) {
        return;
    }
    // Two percent of the height, cut to a whole number: 1080 gives 21. Multiplying first matters,
    // since 2 / 100 in integers is 0.
    text->fontSize = engine::Screen::height() * 2 / 100;
    // Room for the text on one line, whatever the screen.
    text->rectTransform()->setSizeDelta(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(text->fontSize) * 1.5f});
}

void FPSIndicator::OnEnable() {
    if (engine::GameObject* canvas = m_Canvas.get()) {
        canvas->setActive(true);
    }
}

void FPSIndicator::OnDisable() {
    if (engine::GameObject* canvas = m_Canvas.get()) {
        canvas->setActive(false);
    }
}

void FPSIndicator::Update() {
    // Moves a tenth of the way to the newest frame time. It starts from 0, so steady 20 ms frames
    // read 2 ms, then 3.8 ms, and climb from there.
    m_DeltaTime += (engine::Time::unscaledDeltaTime() - m_DeltaTime) * 0.1f;
    // Repeated each frame so that the label follows a change of screen size.
    layout();
    if (engine::Text* text = m_Label.get()) {
        text->text = Format(m_DeltaTime);
    }
}

void FPSIndicator::OnDestroy() {
    engine::GameObject::destroy(m_Canvas.get());
    MComponent::OnDestroy();
}

} // namespace roadlet
