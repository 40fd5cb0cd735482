#pragma once

#include "engine/Graphic.h"
#include "engine/Resources.h"

#include <memory>

namespace roadlet::engine {

// A picture: simple, nine-sliced, or filled (horizontally, vertically or radially).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 bottom, 1 top; radial: 0
    // starts at the bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // Without a sprite an image draws a plain rectangle of its colour (covers, panels); a picture that
    // must show a sprite or nothing (a car whose picture is missing) sets this instead.
    bool onlyWithSprite = false;

    // Sliced when the sprite has borders, else simple; sized to the sprite's pixels.
    void setSprite(std::shared_ptr<const Sprite> s, bool nativeSize = false);
    void setNativeSize();

    void draw(UiPainter& painter, const Rect& rect, float alpha) override;
};

} // namespace roadlet::engine
