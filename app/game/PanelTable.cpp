// The game's panels: one container for the whole run (the first container of the process is the
// one registered), on the garage scene, so that both modes open their panels by name. The driving
// mode's result panels are listed now; the garage's join the same list.

#include "PanelTable.h"

#include "PlaytestRunner.h"
#include "SceneContext.h"
#include "driving/HUD.h"
#include "driving/ResultPanels.h"
#include "driving/ReviveCountdownPanel.h"
#include "engine/GameObject.h"
#include "garage/BoostPanels.h"
#include "garage/ShopPanels.h"
#include "garage/SigninPanels.h"
#include "garage/UI_TIP.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <string>
#include <vector>

namespace roadlet::app {
namespace {

nlohmann::json panelState(UIPanel& panel) {
    nlohmann::json state{{"name", panel.poolName}, {"locked", panel.isLock()}};
    if (auto* countdown = dynamic_cast<ReviveCountdownPanel*>(&panel)) {
        state["leftTime"] = countdown->m_CurrentLeftTime;
        state["counting"] = countdown->m_StartCount;
        state["noThanks"] = countdown->noThanksShowing();
        state["reviveButton"] =
            countdown->m_RiviveBtn != nullptr && countdown->m_RiviveBtn->gameObject()->activeSelf();
    }
    return state;
}

nlohmann::json panelsSection() {
    nlohmann::json shown = nlohmann::json::array();
    nlohmann::json top = nullptr;
    for (const UIPanelShow& entry : UIPanelManager::m_PanelIsShown()) {
        if (UIPanel* panel = entry.panel.get()) {
            shown.push_back(panel->poolName);
            top = panelState(*panel);
        }
    }
    // The tips on screen, oldest first.
    nlohmann::json tips = nlohmann::json::array();
    engine::Transform* layer = HUD::Instance != nullptr ? HUD::Instance->tipLayer : nullptr;
    if (layer == nullptr && UICanvas::Instance() != nullptr) {
        layer = UICanvas::Instance()->uiLayer;
    }
    if (layer != nullptr) {
        std::vector<UI_TIP*> list;
        layer->gameObject()->getComponentsInChildren(list);
        for (UI_TIP* tip : list) {
            if (tip->text != nullptr) {
                tips.push_back(tip->text->text);
            }
        }
    }
    return nlohmann::json{{"shown", shown}, {"top", top}, {"tips", tips}};
}

} // namespace

void buildPanelTable(SceneContext& context) {
    std::vector<UIPanelDetail> panels = resultPanelDetails();
    for (UIPanelDetail& detail : signinPanelDetails()) {
        panels.push_back(std::move(detail));
    }
    addShopPanelDetails(panels);
    for (UIPanelDetail& detail : boostPanels()) {
        panels.push_back(std::move(detail));
    }
    engine::GameObject::createUI("PanelContainer", &context.ui().gameObject()->transform())
        ->addComponent<UIPanelContainer>(std::move(panels), PanelShowType::cover);
    context.addDumpSection("panels", panelsSection);
    // Opens a registered panel by name, as the game's own callers do (QA: the driving mode's option
    // button is hidden whenever a level is under way).
    context.addCommand("panel", "panel NAME", [](PlaytestRunner& r, const ScriptHooks::Args& a) {
        if (a.size() != 1) {
            r.fail("panel: wrong number of arguments (usage: panel NAME)");
        }
        if (UIPanelManager::detail(a[0]) == nullptr) {
            r.fail("panel: no panel is registered as \"" + a[0] + "\"");
        }
        UIPanelManager::Show<UIPanel>(a[0]);
        r.runFrames(1);
    });
}

} // namespace roadlet::app
