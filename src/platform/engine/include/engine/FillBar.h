#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"

namespace roadlet::engine {

// A bar filled from 0 to 1: drives the fill amount of its fill image.
class FillBar : public Component {
public:
    Image* fillImage = nullptr;
    float value() const { return m_Value; }
    void setValue(float v) {
        m_Value = Mathf::clamp01(v);
        if (fillImage != nullptr) {
            fillImage->fillAmount = m_Value;
        }
    }

private:
    float m_Value = 0.0f;
};

} // namespace roadlet::engine
