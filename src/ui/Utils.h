#pragma once
// Coordinate and tween helpers of the UI. Every tween made here runs on unscaled time, so UI motion
// keeps going while the game is paused (time scale 0).
//
// Units: "UI units" are canvas units of the UI root (720 wide on every screen when the scaler
// matches the width); screen points are pixels with the origin at the bottom left.

#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/UI.h"
#include "ui/UIEase.h"

#include <functional>

namespace roadlet {

class Utils {
public:
    // Ends every tween of the target (for a game object: of the object and all its components).
    static int DOKill(const engine::Object* target);
    static engine::TweenHandle DOScale(engine::Transform* target, float endValue, float duration,
                                       UIEase uiEase = UIEase::Linear, float delayTime = 0.0f,
                                       std::function<void()> action = {});
    static engine::TweenHandle DOScale(engine::Transform* target, engine::Vector3 endValue, float duration,
                                       UIEase uiEase = UIEase::Linear, float delayTime = 0.0f,
                                       std::function<void()> action = {});
    static engine::TweenHandle DOAnchorPos(engine::RectTransform* target, engine::Vector2 endValue,
                                           float duration, UIEase uiEase = UIEase::Linear,
                                           float delayTime = 0.0f, std::function<void()> action = {});
    // Canvas-group alpha, linear.
    static engine::TweenHandle DOFade(engine::CanvasGroup* target, float endValue, float duration,
                                      float delayTime = 0.0f, std::function<void()> action = {});
    // Image colour, linear.
    static engine::TweenHandle DOColor(engine::Image* target, engine::Color endValue, float duration,
                                       float delayTime = 0.0f, std::function<void()> action = {});

    // True when a raycast target of the current UICanvas lies under the pointer.
    static bool isPointerOverUIObject();
    // The pointer's screen position (the engine merges the first touch and the mouse).
    static engine::Vector2 getTouchPosition();
    // The pointer position in UI units: GetUGUISize x (touch / screen size), per axis.
    static engine::Vector2 TouchToUGUI(const engine::CanvasScaler* canvasScaler);
    // The visible UI size for a match-width-or-height scaler (logs "对齐格式没有FIX" for other modes).
    static engine::Vector2 GetUGUISize(const engine::CanvasScaler* canvasScaler);
    // The visible UI size for any screen match mode.
    static engine::Vector2 GetContainerSize(const engine::CanvasScaler* uiScaler);
    // Keeps the design width (mathWidth) or height and stretches the other side to the screen's shape.
    static engine::Vector2 MathScreen(bool mathWidth, engine::Vector2 designSize);

    // Where the UI camera shows a world position (or a UI object), in reference-resolution units:
    // the screen pixel scaled by reference / screen size per axis. The UI camera sees the UI root's
    // canvas as the UI renderer draws it: canvas centre at the screen centre, one canvas unit =
    // the canvas scale factor in pixels.
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 uiWorldPosition);
    static engine::Vector2 WorldToScreenPoint(const engine::Transform* ui);
    // The object's position in the local space of the UICanvas rectangle; its own local (x, y) when
    // there is no UI root to convert through.
    static engine::Vector2 UIToCanvasPoint(const engine::Transform* ui);
    // Sets the image colour's alpha (clamped to 0..1) and returns the new colour.
    static engine::Color ChangeAlpha(engine::Image* image, float alpha);

    // A screen point (pixels, origin bottom left) in the local space of a UI object under a root
    // canvas (its pivot at the origin): where the pointer is, in that object's own units.
    static engine::Vector2 ScreenPointToLocal(const engine::Transform* target, engine::Vector2 screenPoint);

    // The screen's size in canvas units of the root canvas above `under` (else of the UI root):
    // what a UI object has to travel to cross the whole screen.
    static engine::Vector2 ScreenSizeInCanvasUnits(const engine::Transform* under = nullptr);
};

} // namespace roadlet
