/*
 * Decides whether a badge shows, and finds it again through a static map keyed by type. OnEnable
 * registers and draws the badge, and OnDestroy takes it out of the map. Nothing here polls, so
 * code that changes sign-in or task state must call OnUpdate for the badge to follow.
 */
#include "garage/UI_Pointer.h"

#include "core/StaticResets.h"
#include "garage/SigninDay.h"
#include "state/G.h"
#include "ui/JellyAnimation.h"

#include <algorithm>

namespace roadlet {
namespace {
// Initialised for its side effect, which is to hand resetToStartup to StaticResets.
const bool registered = (StaticResets::add(&UI_Pointer::resetToStartup), true);
} // namespace

void UI_Pointer::resetToStartup() {
    (void)registered;
    s_Registered.clear();
}

UI_Pointer* UI_Pointer::registered(Type type) {
    auto found = s_Registered.find(type);
    return found != s_Registered.end() ? found->second : nullptr;
}

bool UI_Pointer::wanted(Type type) {
    // Any type other than login is judged by the task states.
    if (type == Type::login) {
        return !SigninDay::getCurrentDayGift();
    }
    const auto& daily = G::getTaskDailyState();
    const auto& achieved = G::getTaskAchieveState();
    return std::any_of(daily.begin(), daily.end(),
                       [](const G::TaskDaily& task) { return task.state == G::TFS_Unclaimed; }) ||
           std::any_of(achieved.begin(), achieved.end(),
                       [](std::int32_t state) { return state == G::TFS_Unclaimed; });
}

void UI_Pointer::OnUpdate(Type type) {
    if (UI_Pointer* badge = registered(type)) {
        badge->redraw();
    }
}

void UI_Pointer::OnEnable() {
    // try_emplace keeps an existing entry, so a second badge of the type draws itself here but is
    // not reached by OnUpdate.
    s_Registered.try_emplace(m_Type, this);
    redraw();
}

void UI_Pointer::OnDestroy() {
    auto found = s_Registered.find(m_Type);
    // A badge that never got the entry must not remove its holder's; the holder must, or the map
    // would keep a dangling pointer.
    if (found != s_Registered.end() && found->second == this) {
        s_Registered.erase(found);
    }
}

void UI_Pointer::redraw() {
    m_Shown = wanted(m_Type);
    if (m_Picture != nullptr) {
        m_Picture->setActive(m_Shown);
    }
    if (m_Jelly != nullptr) {
        if (m_Shown) {
            m_Jelly->OnAction();
        } else {
            m_Jelly->DisAction();
        }
    }
}

} // namespace roadlet
