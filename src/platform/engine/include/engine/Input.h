#pragma once
// The primary pointer: mouse and touch merged into one (the first finger; multi-touch is off).
// Positions are in screen pixels with the origin at the bottom left. The window feeds real events;
// tests and the playtest runner feed synthesised ones, which take effect at the next frame's input
// phase in the order given. A press or a release is the last event a frame takes (a release at the
// press point right after it, a quick tap, still counts in that frame); later events wait for the
// following frames, so the UI sees the pointer where it went down or up.
//
// Keys: only the two that leave a screen, Escape (desktop) and Back (Android); the window feeds
// their key-down events (repeats are not presses), tests feed synthesised ones. A key goes down in
// the frame after it was pressed, whatever the pointer does.

#include "engine/Math.h"

namespace roadlet::engine {

class Input {
public:
    enum class Key { Escape, Back };

    // Held down now.
    static bool pointerHeld();
    // Went down during this frame / came up during this frame (both can be true for a quick tap).
    static bool pointerPressed();
    static bool pointerReleased();
    static Vector2 pointerPosition();
    // The pointer in canvas units of a canvas `referenceWidth` units wide that matches the screen's
    // width (without one: the application's reference width), origin at the bottom left.
    static Vector2 pointerCanvasPosition();
    static Vector2 pointerCanvasPosition(float referenceWidth);
    // The pointer position moved since the last frame.
    static bool pointerMoved();
    static int touchCount();

    // Synthesised input, applied at the next input phase.
    static void pressAt(Vector2 screen);
    static void moveTo(Vector2 screen);
    static void releaseAt(Vector2 screen);

    // Went down during this frame.
    static bool keyPressed(Key key);
    // A synthesised key-down, seen at the next input phase.
    static void pressKey(Key key);

    // The input phase: applies queued events (called by the engine each frame).
    static void beginFrame();
    static void resetToStartup();
};

} // namespace roadlet::engine
