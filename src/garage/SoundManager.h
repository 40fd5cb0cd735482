#pragma once
// The garage's sound names. A sound is played by handing its name as text to the audio player.

#include <string_view>

namespace roadlet {

class SoundManager {
public:
    enum class SoundName : int {
        click = 0,
        soundAddCounts = 1,
        buyNewEle = 2,
        unlockMapUnit = 3,
        unlockEle = 4,
        composeEle = 5,
    };

    static std::string_view nameOf(SoundName sound);
    static void Click();
    static void PlaySound(SoundName sound);
    static void PlaySound(std::string_view name);
};

} // namespace roadlet
