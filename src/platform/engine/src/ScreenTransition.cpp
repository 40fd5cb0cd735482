/*
 * Fades a cover image over the screen and away again, and calls back when a fade ends. Awake
 * builds the cover on its own canvas, playEnter and playExit set the state and the starting point,
 * Update moves the progress on in unscaled time, and finish settles the end state. The methods
 * share m_Coverage, from 0 for clear to 1 for covered, which show() turns into the picture.
 */
#include "engine/ScreenTransition.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace roadlet::engine {

namespace {

// In-out sine and its inverse (to carry on an enter from the cover's present opacity).
float inOutSine(float t) {
    return 0.5f - 0.5f * std::cos(Mathf::PI * t);
}
float inOutSineInverse(float v) {
    // Coverage 0.25 gives acos(0.5) / pi, a third of the way. The clamp keeps rounding from
    // leaving the domain of acos, which would yield NaN.
    return std::acos(std::clamp(1.0f - 2.0f * v, -1.0f, 1.0f)) / Mathf::PI;
}

} // namespace

void ScreenTransition::Awake() {
    GameObject* canvasObject = GameObject::createUI("TransitionCanvas", transform());
    canvasObject->setLayer(Layers::UI);
    auto* canvas = canvasObject->addComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    GameObject* cover = GameObject::createUI("Cover", &canvasObject->transform());
    cover->setLayer(Layers::UI);
    cover->rectTransform()->stretchToParent();
    m_Cover = cover->addComponent<Image>();
    m_Coverage = 0.0f;
    show();
}

void ScreenTransition::show() {
    if (m_Cover == nullptr) {
        return;
    }
    m_Cover->color = color.withAlpha(color.a * m_Coverage);
    // Exiting already lets pointer hits through, although the cover can still be seen.
    m_Cover->raycastTarget = m_State == State::Entering || m_State == State::Covering;
    // Disabled rather than deactivated: switching it costs nothing.
    m_Cover->setEnabled(m_Coverage > 0.0f);
}

void ScreenTransition::clear() {
    // A callback still waiting is dropped without being called.
    m_OnDone = nullptr;
    m_State = State::Clear;
    m_Coverage = 0.0f;
    show();
}

void ScreenTransition::playEnter(std::function<void()> onDone) {
    m_OnDone = std::move(onDone);
    m_State = State::Entering;
    // Coverage 0.25 left by an interrupted exit starts the enter at a third, so two thirds of
    // enterSeconds remain.
    m_Progress = inOutSineInverse(m_Coverage);
    show();
    // Finishing here runs the callback before playEnter returns, and keeps Update from dividing by
    // a zero duration.
    if (enterSeconds <= 0.0f || m_Progress >= 1.0f) {
        m_Coverage = 1.0f;
        finish(State::Covering);
    }
}

void ScreenTransition::playExit(std::function<void()> onDone) {
    m_OnDone = std::move(onDone);
    m_State = State::Exiting;
    m_Progress = 0.0f;
    // Unlike the enter, an exit starts from full cover whatever was shown before.
    m_Coverage = 1.0f;
    show();
    if (exitSeconds <= 0.0f) {
        m_Coverage = 0.0f;
        finish(State::Clear);
    }
}

void ScreenTransition::finish(State next) {
    m_State = next;
    show();
    // Taken out first: the callback may start the next transition.
    std::function<void()> done = std::move(m_OnDone);
    m_OnDone = nullptr;
    if (done) {
        done();
    }
}

void ScreenTransition::Update() {
    if (!isPlaying()) {
        show(); // a colour changed meanwhile
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    // Written as a negation so that NaN is turned away too.
    if (!(dt > 0.0f)) {
        return;
    }
    if (m_State == State::Entering) {
        m_Progress = std::min(1.0f, m_Progress + dt / enterSeconds);
        m_Coverage = inOutSine(m_Progress);
        if (m_Progress >= 1.0f) {
            m_Coverage = 1.0f;
            finish(State::Covering);
            // finish has already shown the end state, and its callback may have begun another
            // transition.
            return;
        }
    } else {
        m_Progress = std::min(1.0f, m_Progress + dt / exitSeconds);
        m_Coverage = 1.0f - inOutSine(m_Progress);
        if (m_Progress >= 1.0f) {
            m_Coverage = 0.0f;
            finish(State::Clear);
            return;
        }
    }
    show();
}

} // namespace roadlet::engine
