#pragma once

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Resources.h"

#include <memory>
#include <string>

namespace roadlet::engine {

// A label (SDL_ttf), aligned in its rectangle, optionally shrunk to fit it.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    std::string text;
    std::shared_ptr<const Font> font;
    int fontSize = 32;
    Alignment alignment = Alignment::MiddleCenter;
    // Shrinks the size (down to minSize) until the text fits its rectangle.
    bool bestFit = false;
    int minSize = 10;
    bool wrap = false;
    float lineSpacing = 1.0f;
    // An outline makes light text readable on busy pictures.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();

    Text() { raycastTarget = false; }

    // The size the text is drawn at (fontSize, or smaller with bestFit); worked out when drawn.
    int shownSize() const { return m_FitSize > 0 ? m_FitSize : fontSize; }

    void draw(UiPainter& painter, const Rect& rect, float alpha) override;

private:
    // Best-fit result and what it was worked out for, so it is measured again only on change.
    std::string m_FitText;
    float m_FitWidth = -1.0f;
    float m_FitHeight = -1.0f;
    int m_FitFor = -1;
    int m_FitSize = 0;
};

} // namespace roadlet::engine
