/*
 * Works out the canvas scale factor, either fixed or from how the screen compares with a reference
 * resolution.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

float CanvasScaler::factorFor(int screenWidth, int screenHeight) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    // Sizes of zero or less would upset the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 ||
        screenHeight <= 0) {
        return 1.0f;
    }
    float wide = static_cast<float>(screenWidth) / referenceResolution.x;
    float tall = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        // With wide 2 and tall 1, Expand takes 1, so the whole reference area fits; Shrink takes
        // 2, so it fills the screen.
        return std::min(wide, tall);
    case ScreenMatchMode::Shrink:
        return std::max(wide, tall);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blend in log space, so match 0.5 is the geometric middle.
        float m = Mathf::clamp01(match);
        // Wide 2 and tall 0.5 at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
        return std::pow(2.0f, std::log2(wide) * (1.0f - m) + std::log2(tall) * m);
    }
    }
}

} // namespace roadlet::engine
