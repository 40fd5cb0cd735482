#include "engine/Input.h"

#include "engine/EngineSettings.h"
#include "engine/Screen.h"

#include <deque>

namespace roadlet::engine {
namespace {

struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vector2 position;
};

struct InputState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool moved = false;
    Vector2 position;
    std::deque<PointerEvent> queue;
    // Bit per Input::Key: down this frame, and pressed for the next input phase.
    unsigned keysDown = 0;
    unsigned keysQueued = 0;
};

unsigned keyBit(Input::Key key) {
    return 1u << static_cast<unsigned>(key);
}

InputState& input() {
    static InputState s;
    return s;
}

} // namespace

bool Input::pointerHeld() {
    return input().held;
}
bool Input::pointerPressed() {
    return input().pressed;
}
bool Input::pointerReleased() {
    return input().released;
}
Vector2 Input::pointerPosition() {
    return input().position;
}
Vector2 Input::pointerCanvasPosition() {
    return pointerCanvasPosition(static_cast<float>(EngineSettings::current().referenceWidth));
}
Vector2 Input::pointerCanvasPosition(float referenceWidth) {
    float scale = referenceWidth / static_cast<float>(Screen::width());
    return input().position * scale;
}
bool Input::pointerMoved() {
    return input().moved;
}
int Input::touchCount() {
    return input().held ? 1 : 0;
}

void Input::pressAt(Vector2 screen) {
    input().queue.push_back({PointerEvent::Kind::Press, screen});
}
void Input::moveTo(Vector2 screen) {
    input().queue.push_back({PointerEvent::Kind::Move, screen});
}
void Input::releaseAt(Vector2 screen) {
    input().queue.push_back({PointerEvent::Kind::Release, screen});
}

bool Input::keyPressed(Key key) {
    return (input().keysDown & keyBit(key)) != 0;
}
void Input::pressKey(Key key) {
    input().keysQueued |= keyBit(key);
}

void Input::beginFrame() {
    InputState& s = input();
    s.keysDown = s.keysQueued;
    s.keysQueued = 0;
    s.pressed = false;
    s.released = false;
    Vector2 before = s.position;
    // A press or a release ends the frame's share of events, so the UI sees the pointer where it
    // went down or up; a release right at the press point (a quick tap) still counts in the same
    // frame. Everything else waits for the next frame: nothing is lost.
    while (!s.queue.empty()) {
        PointerEvent e = s.queue.front();
        if (s.pressed || s.released) {
            bool tapRelease = s.pressed && !s.released && e.kind == PointerEvent::Kind::Release &&
                              e.position.x == s.position.x && e.position.y == s.position.y;
            if (!tapRelease) {
                break;
            }
        }
        s.queue.pop_front();
        s.position = e.position;
        if (e.kind == PointerEvent::Kind::Press && !s.held) {
            s.held = true;
            s.pressed = true;
        } else if (e.kind == PointerEvent::Kind::Release && s.held) {
            s.held = false;
            s.released = true;
        }
    }
    s.moved = s.position.x != before.x || s.position.y != before.y;
}

void Input::resetToStartup() {
    input() = InputState{};
}

} // namespace roadlet::engine
