/*
 * Fills the panel's delivery row and diamond figure as it starts to open, and carries out the
 * revive on the live level once the base panel asks for it.
 */
#include "driving/RevivePanel.h"

#include "driving/DrivingHud.h"
#include "driving/Manager_Level.h"
#include "engine/GameObject.h"

#include <string>

namespace roadlet {

void RevivePanel::OnOpenStart() {
    ReviveCountdownPanel::OnOpenStart();
    Manager_Level* level = Manager_Level::live();
    int cells = level != nullptr ? level->levelData().storageNum : 0;
    int delivered = DrivingHud::shown().storageProgress;
    for (std::size_t i = 0; i < m_ProgressImages.size(); ++i) {
        engine::Image* image = m_ProgressImages[i];
        if (image == nullptr) {
            continue;
        }
        int cell = static_cast<int>(i);
        image->gameObject()->setActive(cell < cells);
        if (cell < cells) {
            // With storageNum 3 and 2 delivered, cells 0 and 1 get the on picture, cell 2 the off
            // picture, and later cells are hidden.
            image->sprite = cell < delivered ? m_ProgressOn : m_ProgressOff;
        }
    }
    if (m_GetDiamondText != nullptr) {
        m_GetDiamondText->text = std::to_string(m_GetDiamondNum);
    }
    // The timer must stand still during the opening slide, whatever the base call left in the
    // flag.
    m_StartCount = false;
}

void RevivePanel::revive() {
    Manager_Level* level = Manager_Level::live();
    if (level == nullptr) {
        return;
    }
    level->OnReviveOnHit();
    DrivingHud::setCountTimeVisible(true);
    level->OnRevive();
}

} // namespace roadlet
