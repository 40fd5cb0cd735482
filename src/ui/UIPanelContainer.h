#pragma once
// The scene's panel registry and the dimming cover behind panels. Its panel list is registered
// with UIPanelManager when it wakes (the first container of the process wins); the cover
// ("界面底罩") is built on the panels' layer (UIPanelManager's default, else the UI root's uiLayer)
// when it starts. Every cover operation does nothing until the cover exists.

#include "core/MSingleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"
#include "ui/UIPanelDetail.h"

#include <vector>

namespace roadlet {

class UIButton;

// cover: shown panels stack; turn: only the newest is shown, older ones wait hidden.
enum class PanelShowType : int { cover = 0, turn = 1 };

class UIPanelContainer : public UISingletonComponent<UIPanelContainer> {
public:
    static constexpr const char* kCoverName = "界面底罩";

    PanelShowType showType = PanelShowType::cover;
    std::vector<UIPanelDetail> panelList;
    engine::Handle<engine::Image> m_CoverImage;
    float m_CoverMotionTime = 0.25f;

    UIPanelContainer() = default;
    // The scene data (panel list and show type) is given at construction: the container registers
    // it as soon as it wakes.
    explicit UIPanelContainer(std::vector<UIPanelDetail> panels, PanelShowType type = PanelShowType::cover)
        : showType(type), panelList(std::move(panels)) {}

    // Fades the cover in (to showColor) or out (to showColor's hue at alpha 0, then hides it).
    void ShowCover(bool show, engine::Color showColor);
    // The cover above everything else under its layer.
    void SetCoverOnTop();
    void setCoverLayerIndex(int index);
    // Tweens to the colour when it differs from the present one.
    void setCoverColor(engine::Color color);
    // Whether the cover swallows touches.
    void setCoverBlockTouch(bool value);

    engine::Image* coverImage() const { return m_CoverImage.get(); }

    void Awake() override;
    void Start() override;

private:
    void fadeCoverTo(engine::Color color, bool hideAtEnd);
};

} // namespace roadlet
