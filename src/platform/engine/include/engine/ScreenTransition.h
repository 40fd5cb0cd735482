#pragma once
// The screen transition between the game's modes: the whole screen fades through one colour.
//
//   - Three operations: clear() takes the cover away at once (a transition under way ends without
//     its callback); playEnter() fades the cover in until it covers the screen, from however much
//     it covers now; playExit() shows it covering the screen at once and fades it out. Each runs
//     its callback once when it ends; starting another operation drops a callback still pending.
//   - Fades follow an in-out sine, so a change of screen never starts or stops with a jolt.
//   - It runs on unscaled time: it plays while the game is paused (time scale 0).
//   - isCovering() is true once an enter has finished and until the next clear or exit: the moment
//     to swap what lies beneath unseen.
//   - Taps are stopped by the cover while it is coming in or covering; while it goes they reach
//     what is beneath.
//
// How it is drawn: when it wakes the component makes a child "TransitionCanvas" of its object, a
// root overlay canvas of sorting order kSortingOrder (above the game's UI, below the platform's own
// overlays such as ad screens) holding one image, "Cover", stretched over the whole screen in
// `color` with the cover's opacity. The cover is disabled (nothing drawn, nothing hit) while the
// screen is clear.

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

namespace roadlet::engine {

class Image;

class ScreenTransition : public Component {
public:
    static constexpr int kSortingOrder = 900;

    Color color = Color::black();
    float enterSeconds = 0.35f;
    float exitSeconds = 0.45f;

    void clear();
    void playEnter(std::function<void()> onDone = {});
    void playExit(std::function<void()> onDone = {});

    bool isCovering() const { return m_State == State::Covering; }
    bool isPlaying() const { return m_State == State::Entering || m_State == State::Exiting; }
    // How opaque the cover is, 0 (clear) to 1 (covering).
    float coverage() const { return m_Coverage; }

    void Awake() override;
    void Update() override;

private:
    enum class State { Clear, Entering, Covering, Exiting };
    void show();
    void finish(State next);

    Image* m_Cover = nullptr;
    State m_State = State::Clear;
    float m_Progress = 0.0f; // 0..1 through the running fade
    float m_Coverage = 0.0f;
    std::function<void()> m_OnDone;
};

} // namespace roadlet::engine
