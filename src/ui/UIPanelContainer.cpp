#include "ui/UIPanelContainer.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelManager.h"
#include "ui/Utils.h"

namespace roadlet {

void UIPanelContainer::Awake() {
    UISingletonComponent<UIPanelContainer>::Awake();
    UIPanelManager::InitPanels(panelList);
}

void UIPanelContainer::Start() {
    UICanvas* ui = UICanvas::Instance();
    if (ui == nullptr || ui->uiLayer == nullptr) {
        ui = UICanvas::CreateUI();
    }
    // The cover shares the panels' layer (the HUD's, when the game has one), so that a panel made
    // the last sibling there stands above it.
    engine::Transform* layer = UIPanelManager::s_DefaultLayer ? UIPanelManager::s_DefaultLayer() : nullptr;
    engine::GameObject* cover =
        engine::GameObject::createUI(kCoverName, layer != nullptr ? layer : ui->uiLayer);
    // Asleep while it is put together; it stays hidden until a panel needs it.
    cover->setActive(false);
    cover->setLayer(engine::Layers::UI);
    auto* image = cover->addComponent<engine::Image>();
    image->setSprite(engine::Resources::loadSprite("128x128"));
    // No listener: while enabled it only keeps touches from what lies under the cover.
    auto* button = cover->addComponent<UIButton>();
    button->activeType = UISelectable::ActiveType::nil;
    engine::RectTransform* rect = cover->rectTransform();
    rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
    rect->setSizeDelta({0.0f, 0.0f});
    rect->setLocalPosition(engine::Vector3::zero());
    rect->setLocalScale(engine::Vector3::one());
    m_CoverImage = image;
}

void UIPanelContainer::fadeCoverTo(engine::Color color, bool hideAtEnd) {
    engine::Image* image = m_CoverImage.get();
    // Whatever the cover was doing, it now does this (a fade-out must not hide a cover shown again).
    engine::Tweens::kill(image);
    engine::Handle<engine::GameObject> cover(image->gameObject());
    Utils::DOColor(image, color, m_CoverMotionTime, 0.0f,
                   hideAtEnd ? std::function<void()>([cover] {
                       if (cover) {
                           cover->setActive(false);
                       }
                   })
                             : std::function<void()>());
}

void UIPanelContainer::ShowCover(bool show, engine::Color showColor) {
    engine::Image* image = m_CoverImage.get();
    if (image == nullptr) {
        return;
    }
    bool active = image->gameObject()->activeSelf();
    if (active && !show) {
        fadeCoverTo({showColor.r, showColor.g, showColor.b, 0.0f}, true);
    } else if (!active && show) {
        image->gameObject()->setActive(true);
        image->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        fadeCoverTo(showColor, false);
    } else if (active && show) {
        // A fade-out still running would hide the cover under the panel now shown.
        engine::Tweens::kill(image);
        setCoverColor(showColor);
    }
}

void UIPanelContainer::setCoverColor(engine::Color color) {
    engine::Image* image = m_CoverImage.get();
    if (image == nullptr) {
        return;
    }
    if (!(image->color == color)) {
        fadeCoverTo(color, false);
    }
}

void UIPanelContainer::setCoverBlockTouch(bool value) {
    engine::Image* image = m_CoverImage.get();
    if (image == nullptr) {
        return;
    }
    if (image->raycastTarget != value) {
        image->raycastTarget = value;
        if (auto* button = image->gameObject()->getComponent<UIButton>()) {
            button->setEnabled(value);
        }
    }
}

void UIPanelContainer::SetCoverOnTop() {
    if (engine::Image* image = m_CoverImage.get()) {
        image->transform()->setAsLastSibling();
    }
}

void UIPanelContainer::setCoverLayerIndex(int index) {
    if (engine::Image* image = m_CoverImage.get()) {
        image->transform()->setSiblingIndex(index);
    }
}

} // namespace roadlet
