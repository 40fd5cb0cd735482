#pragma once
// The small promotional video window of the driving screen's menu layer. It is loaded at once and
// again after each time it was hidden; it shows only when the host has one ready.

#include "bridge/DLVideoAd.h"

#include <memory>

namespace roadlet {

class TarvoDLVideoAd {
public:
    void Init();
    // At the screen point (x, y), rounded to whole pixels.
    void Show(float x, float y);
    void Hide();
    // Disposes of the host object (the root's destruction).
    void Destroy();

    std::unique_ptr<DLVideoAd> m_DLVideoAd;
    bool m_HasShown = false;
};

} // namespace roadlet
