#pragma once
// Camera helpers, written against the little a camera has to offer:
//
//   OrthographicCamera: `orthographic()` -> bool, `orthographicSize()` -> float (half the visible
//                       height in world units) and `setOrthographicSize(float)`.
//   ScreenCamera:       also `pixelWidth()` and `pixelHeight()`, the size of the screen it draws to.

#include "engine/Vector.h"

#include <concepts>

namespace roadlet {

template <class C>
concept OrthographicCamera = requires(C& camera, const C& constCamera, float size) {
    { constCamera.orthographic() } -> std::convertible_to<bool>;
    { constCamera.orthographicSize() } -> std::convertible_to<float>;
    camera.setOrthographicSize(size);
};

template <class C>
concept ScreenCamera = OrthographicCamera<C> && requires(const C& camera) {
    { camera.pixelWidth() } -> std::convertible_to<float>;
    { camera.pixelHeight() } -> std::convertible_to<float>;
};

class CameraExtension {
public:
    // The portrait layout the game is drawn for.
    static constexpr engine::Vector2 designSize{720.0f, 1280.0f};

    // Widens or narrows an orthographic camera so that the width of a `size` design (zero: 720 × 1280)
    // stays in view on a screenSize screen of another shape. Perspective cameras are left alone, and
    // so is any camera while the screen has no size yet. A size with a zero or negative side counts as
    // the design size.
    template <OrthographicCamera C>
    static void FixScreenSize(C& camera, engine::Vector2 size, engine::Vector2 screenSize) {
        if (!camera.orthographic() || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
            return;
        }
        if (size.x <= 0.0f || size.y <= 0.0f) {
            size = designSize;
        }
        float factor = (size.x / size.y) * (screenSize.y / screenSize.x);
        camera.setOrthographicSize(static_cast<float>(camera.orthographicSize()) * factor);
    }

    // The same for the screen the camera draws to.
    template <ScreenCamera C>
    static void FixScreenSize(C& camera, engine::Vector2 size = engine::Vector2::zero()) {
        FixScreenSize(camera, size,
                      engine::Vector2(static_cast<float>(camera.pixelWidth()),
                                      static_cast<float>(camera.pixelHeight())));
    }
};

} // namespace roadlet
