/*
 * Opens registered panels from their pools, keeps the live ones in a stack and moves the shared
 * cover to fit the panel on top. InitPanels fills the name map and creates the pools; ShowPanel
 * looks a name up there, reuses or spawns the panel, places the cover and pushes the panel on the
 * stack. HideFix takes a panel off and sets cover and order for the rest. Sibling order decides
 * what is drawn above what, so the cover is made the last sibling first and the panels that belong
 * above it are raised afterwards.
 */
#include "ui/UIPanelManager.h"

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "ui/Pool.h"
#include "ui/PoolManager.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelContainer.h"

#include <algorithm>

namespace roadlet {
namespace {

// The function-local static makes the registration happen once, however many of the accessors call
// this.
void registerReset() {
    static const bool registered = (StaticResets::add(&UIPanelManager::resetToStartup), true);
    (void)registered;
}

// s_DefaultLayer may be set before anything else of the manager is used.
[[maybe_unused]] const bool g_ResetAtStartUp = (registerReset(), true);

} // namespace

// An unset optional means that no list has been registered yet, which differs from a registered
// list that was empty. The local static is built on first use, so initialisers in other source
// files can call this too.
std::optional<UIPanelManager::PanelMap>& UIPanelManager::m_Panels() {
    registerReset();
    static std::optional<PanelMap> panels;
    return panels;
}

std::vector<UIPanelShow>& UIPanelManager::m_PanelIsShown() {
    registerReset();
    static std::vector<UIPanelShow> shown;
    return shown;
}

// Once the map is unset, the next InitPanels call registers its list again.
void UIPanelManager::resetToStartup() {
    m_Panels().reset();
    m_PanelIsShown().clear();
    s_DefaultLayer = nullptr;
}

const UIPanelDetail* UIPanelManager::detail(std::string_view panelName) {
    const std::optional<PanelMap>& panels = m_Panels();
    if (!panels) {
        return nullptr;
    }
    // The transparent comparator allows a lookup by string_view without building a string. The
    // pointer returned leads into the map and stays valid until the map is reset.
    auto it = panels->find(panelName);
    return it == panels->end() ? nullptr : &it->second;
}

void UIPanelManager::prune() {
    std::erase_if(m_PanelIsShown(), [](const UIPanelShow& entry) { return !entry.panel; });
}

engine::Transform* UIPanelManager::defaultLayer() {
    return s_DefaultLayer ? s_DefaultLayer() : nullptr;
}

void UIPanelManager::InitPanels(std::vector<UIPanelDetail>& m_PanelList) {
    std::optional<PanelMap>& panels = m_Panels();
    if (panels) {
        return; // the first container of the process wins
    }
    // The map is set even for an empty list, so that later containers are turned away as well.
    panels.emplace();
    // Slots are filled by index, so the pools keep the list's order although the walk runs
    // backwards. A skipped entry leaves its slot without an id, and the erase after the loop drops
    // it.
    std::vector<PoolDetail> pools(m_PanelList.size());
    for (std::size_t i = m_PanelList.size(); i-- > 0;) {
        UIPanelDetail& detail = m_PanelList[i];
        detail.ChangePanelName();
        if (detail.panelName.empty()) {
            Trace::LogError("a panel without name or template cannot be registered");
            continue;
        }
        // The settings are built before the detail is copied into the map, so the copy already
        // holds them.
        pools[i] = detail.poolDetail();
        if (!panels->emplace(detail.panelName, detail).second) {
            // Walked from the last, so the later entry of the list is the one kept (as by the pools).
            Trace::LogError("panel name registered twice: " + detail.panelName +
                            "; the earlier entry is ignored");
        }
    }
    std::erase_if(pools, [](const PoolDetail& pool) { return pool.id().empty(); });
    PoolManager::Instance()->CreatePool(pools);
}

UIPanel* UIPanelManager::ShowPanel(std::string_view panelPoolName, engine::Transform* layer,
                                   engine::Vector2 position, TypeCheck accepts) {
    const UIPanelDetail* found = detail(panelPoolName);
    if (found == nullptr) {
        Trace::LogError("不存在界面 " + std::string(panelPoolName));
        return nullptr;
    }
    UICanvas* ui = UICanvas::Instance();
    if (ui == nullptr || ui->uiLayer == nullptr) {
        ui = UICanvas::CreateUI();
    }
    if (layer == nullptr) {
        layer = ui->uiLayer;
    }
    const UIPanelDetail& info = *found;
    UIPanelContainer* container = UIPanelContainer::Instance();
    // Dead entries go first: count and shown.back() below rely on a stack of live panels.
    prune();
    std::vector<UIPanelShow>& shown = m_PanelIsShown();
    int count = static_cast<int>(shown.size());

    UIPanel* panel = nullptr;
    if (info.instance) {
        for (int i = count - 1; i >= 0; --i) {
            UIPanel* candidate = shown[static_cast<std::size_t>(i)].panel.get();
            if (candidate == nullptr || candidate->poolName != panelPoolName) {
                continue;
            }
            if (!accepts(candidate)) {
                Trace::LogError("panel " + std::string(panelPoolName) + " is not of the class asked for");
                return nullptr;
            }
            // Already on top: it is only made active again. Position, cover and order stay as they
            // are, and OpenPanel is not called.
            if (i == count - 1) {
                candidate->gameObject()->setActive(true);
                return candidate;
            }
            // The old entry goes because the panel is pushed again at the end. With A, B, C shown
            // and A asked for, the stack becomes B, C and count drops to 2; after the push it is
            // B, C, A.
            shown.erase(shown.begin() + i);
            // A panel waiting hidden (turn mode) hears "Start" from its pool when it is shown again;
            // telling it here as well would run its start-up code twice.
            if (info.sendMessage && candidate->gameObject()->activeInHierarchy()) {
                candidate->gameObject()->broadcastMessage("Start");
            }
            count -= 1;
            panel = candidate;
            break;
        }
    }
    if (panel == nullptr) {
        engine::GameObject* object = Pool::Spawn(panelPoolName, layer);
        if (object == nullptr) {
            return nullptr;
        }
        panel = object->getComponent<UIPanel>();
        // The spawned object is checked before it touches the stack or the cover, so a failure
        // only has to hand it to Pool::Remove.
        if (panel == nullptr || !accepts(panel)) {
            Trace::LogError(panel == nullptr
                                ? "the template of panel " + std::string(panelPoolName) + " has no UIPanel"
                                : "panel " + std::string(panelPoolName) + " is not of the class asked for");
            Pool::Remove(object);
            return nullptr;
        }
        object->setName(panelPoolName);
        // This name is the key for finding the panel again, both for reuse here and for its
        // registration in HideFix.
        panel->poolName = std::string(panelPoolName);
    }

    panel->transform()->setLocalPosition({position.x, position.y, 0.0f});

    if (container->showType == PanelShowType::turn) {
        if (info.useBlock) {
            ShowCover(true, info.blockColor, info.blockTouch);
        }
        if (count > 0) {
            if (UIPanel* top = shown.back().panel.get()) {
                top->transform()->setAsLastSibling();
                // The waiting flag is set before the object is deactivated, so code run by the
                // deactivation already sees it.
                top->inPanelWaitLine = true;
                top->cancelTurnReopen();
                top->gameObject()->setActive(false);
            }
        }
    } else if (info.useBlock) {
        ShowCover(true, info.blockColor, info.blockTouch);
    }

    // The panel joins the stack only after OpenPanel returns, so a count taken during that call
    // leaves it out.
    panel->OpenPanel();

    // ShowCover has made the cover the last sibling, so the panel must be raised after it or it
    // would lie underneath.
    panel->transform()->setAsLastSibling();
    shown.push_back({panel});
    panel->inPanelWaitLine = false;
    return panel;
}

// Passing true for canTouch makes the cover take the touches, so what lies beneath gets none. The
// cover ends as the last sibling, and callers must then raise the panels that belong above it.
void UIPanelManager::ShowCover(bool useBlock, engine::Color blockColor, bool canTouch) {
    UIPanelContainer* container = UIPanelContainer::Instance();
    container->ShowCover(useBlock, blockColor);
    container->setCoverBlockTouch(canTouch);
    container->SetCoverOnTop();
}

// Only asks the panel to close; its stack entry is removed by HideFix.
void UIPanelManager::Hide(UIPanel* panel) {
    if (panel != nullptr) {
        panel->ClosePanel(nullptr);
    }
}

int UIPanelManager::CountOfShownPanel() {
    prune();
    return static_cast<int>(m_PanelIsShown().size());
}

// A panel that is not on the stack removes nothing, but cover and order are still set for the
// panels left.
void UIPanelManager::HideFix(UIPanel* panel) {
    prune();
    std::vector<UIPanelShow>& shown = m_PanelIsShown();
    for (std::size_t i = shown.size(); i-- > 0;) {
        if (shown[i].panel.get() == panel) {
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    UIPanelContainer* container = UIPanelContainer::Instance();
    auto lastSibling = [](UIPanel* p) {
        if (p != nullptr) {
            p->transform()->setAsLastSibling();
        }
    };

    if (shown.empty()) {
        container->ShowCover(false, engine::Color::black());
    } else {
        // After prune the handle on top is live, so it is used without a null check.
        UIPanel* top = shown.back().panel.get();
        const UIPanelDetail* topDetail = detail(top->poolName);
        bool topBlocks = topDetail != nullptr && topDetail->useBlock;
        if (container->showType == PanelShowType::turn) {
            if (topBlocks) {
                ShowCover(true, topDetail->blockColor, topDetail->blockTouch);
            }
            // In turn mode the panel below was hidden while it waited, so it leaves the wait line
            // and is made active before it is told to show itself.
            top->inPanelWaitLine = false;
            top->gameObject()->setActive(true);
            top->showPanelOfTurn();
        } else if (topBlocks) {
            ShowCover(true, topDetail->blockColor, topDetail->blockTouch);
        } else {
            // The cover goes right under the highest panel below that wants one.
            for (std::size_t i = shown.size() - 1; i-- > 0;) {
                UIPanel* below = shown[i].panel.get();
                const UIPanelDetail* belowDetail = detail(below->poolName);
                if (belowDetail != nullptr && belowDetail->useBlock) {
                    ShowCover(true, belowDetail->blockColor, belowDetail->blockTouch);
                    lastSibling(below);
                    lastSibling(top);
                    lastSibling(panel);
                    return;
                }
                lastSibling(below);
            }
            // No panel left wants the cover, so it fades out in the top panel's block colour
            // instead of changing hue on the way.
            engine::Color color = topDetail != nullptr ? topDetail->blockColor : engine::Color::black();
            ShowCover(false, color, topDetail != nullptr && topDetail->blockTouch);
        }
        lastSibling(top);
    }
    // The closing panel is raised last, so it stays in front of the others while it leaves.
    lastSibling(panel);
}

} // namespace roadlet
