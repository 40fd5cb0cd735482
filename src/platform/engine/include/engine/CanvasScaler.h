#pragma once
// How a root canvas measures the screen: in ScaleWithScreenSize mode the canvas is sized so that
// its reference resolution matches the screen's width (match 0), height (match 1) or a blend; one
// canvas unit is then screen pixels / scale factor.

#include "engine/Component.h"
#include "engine/EngineSettings.h"
#include "engine/Math.h"

namespace roadlet::engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // The application's reference size unless set.
    Vector2 referenceResolution{static_cast<float>(EngineSettings::current().referenceWidth),
                                static_cast<float>(EngineSettings::current().referenceHeight)};
    float match = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float scaleFactor = 1.0f; // for ConstantPixelSize

    // Screen pixels per canvas unit for a screen of this size.
    float factorFor(int screenWidth, int screenHeight) const;
};

} // namespace roadlet::engine
