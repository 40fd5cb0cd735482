#pragma once
// Application settings, one per run, surviving scene loads: the frame rate the game asks for,
// whether the log is shown, the debug flag, and a screen that never sleeps.

#include "core/MSingleton.h"

namespace roadlet {

class MApp : public MSingletonComponent<MApp> {
public:
    bool m_Debug = true;
    int m_FrameRate = 60;
    bool m_ShowLog = true;

    static bool debug() { return Instance()->m_Debug; }

    void Awake() override;
};

} // namespace roadlet
