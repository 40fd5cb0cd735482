/*
 * Writes the number after an "x", and does nothing without a label.
 */
#include "driving/UIStorageTip.h"

#include <string>

namespace roadlet {

void UIStorageTip::setNum(int value) {
    if (m_Text != nullptr) {
        m_Text->text = "x" + std::to_string(value);
    }
}

} // namespace roadlet
