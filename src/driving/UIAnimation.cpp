/*
 * Steps through the sprite list with a frame counter, starting again from the first picture at
 * each enabling.
 */
#include "driving/UIAnimation.h"

namespace roadlet {

void UIAnimation::OnEnable() {
    m_Index = 0;
    if (m_Image != nullptr && !m_Animations.empty()) {
        m_Image->sprite = m_Animations[0];
    }
    m_Wait = 1;
}

void UIAnimation::Update() {
    // A wait of 1 makes one update pass idle and the next change the picture.
    if (m_Wait > 0) {
        --m_Wait;
        return;
    }
    if (!m_Animations.empty()) {
        m_Index = (m_Index + 1) % static_cast<int>(m_Animations.size());
        if (m_Image != nullptr) {
            m_Image->sprite = m_Animations[static_cast<std::size_t>(m_Index)];
        }
    }
    m_Wait = 1;
}

} // namespace roadlet
