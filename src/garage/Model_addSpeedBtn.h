#pragma once
// The speed boost button: "X 2" while no boost runs, the boost's time left while one does. Its own
// millisecond count moves on with the frames (so it keeps counting smoothly between clock reads);
// the double-income panel resets it to the clock when it grants a boost.

#include "engine/UI.h"
#include "ui/UIButton.h"

#include <cstdint>
#include <string>

namespace roadlet {

class Model_addSpeedBtn : public UIButton {
public:
    engine::Text* m_ShowText = nullptr;
    std::string m_initShowText = "X 2";
    std::int64_t curTimeMillSecond = 0;
    std::int64_t tempSecond = 0;

    void updateData(std::int64_t curTimeMillSecond_);

    void Start() override;
    void Update() override;

private:
    // The seconds left on show, so the text is only formatted when it changes.
    std::int64_t m_ShownRemaining = -1;
    double m_CarriedMs = 0.0;
};

} // namespace roadlet
