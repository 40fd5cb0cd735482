#pragma once
// Opens panels by name and keeps the stack of shown panels (oldest first, the last is on top).
//
//     auto* shop = UIPanelManager::Show<Panel_Store>("shopPanel");
//
// Show<T>(name) parents the panel under the default layer: whatever s_DefaultLayer returns (the
// HUD sets it to its panel layer, `pannelLayer`), or the UI root's uiLayer when the hook is unset
// or returns null. The registry is filled once per process by the first UIPanelContainer.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelDetail.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

struct UIPanelShow {
    engine::Handle<UIPanel> panel;
};

class UIPanelManager {
public:
    using PanelMap = std::map<std::string, UIPanelDetail, std::less<>>;

    // Name to registration; empty until InitPanels.
    static std::optional<PanelMap>& m_Panels();
    // The shown panels, oldest first.
    static std::vector<UIPanelShow>& m_PanelIsShown();
    // Where Show<T>(name) puts panels; see above.
    static inline std::function<engine::Transform*()> s_DefaultLayer;

    // Registers the panels (and makes their pools); only the first call of the process counts.
    // Builds each detail's pool settings in place.
    static void InitPanels(std::vector<UIPanelDetail>& m_PanelList);

    template <class T>
    static T* Show(std::string_view panelPoolName) {
        return Show<T>(panelPoolName, defaultLayer(), engine::Vector2{});
    }
    // Opens the named panel under `layer` at a local position; null (with a log line) for an unknown
    // name or when the registered panel is not a T.
    template <class T>
    static T* Show(std::string_view panelPoolName, engine::Transform* layer, engine::Vector2 position) {
        UIPanel* panel = ShowPanel(panelPoolName, layer, position,
                                   [](UIPanel* p) { return dynamic_cast<T*>(p) != nullptr; });
        return dynamic_cast<T*>(panel);
    }

    static void Hide(UIPanel* panel);
    // Takes the panel off the shown stack and puts the cover and order right for those left.
    static void HideFix(UIPanel* panel);
    static int CountOfShownPanel();

    // The registration of a name, or null.
    static const UIPanelDetail* detail(std::string_view panelName);

    static void resetToStartup();

private:
    using TypeCheck = bool (*)(UIPanel*);
    static UIPanel* ShowPanel(std::string_view panelPoolName, engine::Transform* layer,
                              engine::Vector2 position, TypeCheck accepts);
    static void ShowCover(bool useBlock, engine::Color blockColor, bool canTouch);
    static engine::Transform* defaultLayer();
    // Drops entries whose panel is gone (its scene was unloaded).
    static void prune();
};

} // namespace roadlet
