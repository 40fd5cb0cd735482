#pragma once
// The ease selector of the UI tween helpers. It is the tween library's own curve list, so a UI ease
// and an engine ease are the same value and the curves live in one place.

#include "engine/Easing.h"

namespace roadlet {

using UIEase = engine::Ease;

constexpr engine::Ease toEngineEase(UIEase ease) {
    return ease;
}

} // namespace roadlet
