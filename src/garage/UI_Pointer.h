#pragma once
// A red badge on a garage button that says something waits there: `login` on the sign-in button
// while today's gift has not been taken, `quest` on the task button while a daily task or an
// achievement has a reward to claim. While the badge shows, the button it sits on wobbles (its
// JellyAnimation).
//
// The first badge of a type to be enabled is the one OnUpdate(type) redraws.

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <map>

namespace roadlet {

class JellyAnimation;

class UI_Pointer : public engine::Component {
public:
    enum class Type : int { login = 0, quest = 1 };

    Type m_Type = Type::login;
    // The badge's picture (shown or hidden) and the wobble of the button under it.
    engine::GameObject* m_Picture = nullptr;
    JellyAnimation* m_Jelly = nullptr;

    // Redraws the registered badge of that type, if there is one.
    static void OnUpdate(Type type);
    // The registered badge of that type, or null.
    static UI_Pointer* registered(Type type);
    // Whether something waits for a badge of that type.
    static bool wanted(Type type);

    bool shown() const { return m_Shown; }
    void redraw();

    void OnEnable() override;
    void OnDestroy() override;

    static void resetToStartup();

private:
    static inline std::map<Type, UI_Pointer*> s_Registered;
    bool m_Shown = false;
};

} // namespace roadlet
