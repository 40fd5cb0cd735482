#pragma once
// The settings of a running key-frame animation, chained after starting it:
//     anim->setRunAnimation(true);
//     Extension::OnComplete(Extension::WaitTime(Extension::RunTimes(anim, 3), 0.5f), done);
// Every setter returns the animation it was given (null stays null).

#include "core/AnimationCore.h"

#include <functional>

namespace roadlet {

class Extension {
public:
    // Waits between rounds drawn from [w/2, w] (w clamped to [0, 3600] seconds).
    static AnimationCore* RandomWaitTime(AnimationCore* anim, float target);
    // Rounds on and on until stopped (clears the repeats).
    static AnimationCore* Loop(AnimationCore* anim, bool target);
    // `target` rounds in all (clamped to [1, 99999]).
    static AnimationCore* RunTimes(AnimationCore* anim, int target);
    // Seconds between rounds (clamped to [0, 3600]).
    static AnimationCore* WaitTime(AnimationCore* anim, float target);
    // Seconds before the first frame (clamped to [0, 3600]); only between starting and the first
    // frame, else a warning.
    static AnimationCore* Delay(AnimationCore* anim, float target);
    // Called when the animation ends; null takes every listener off.
    static AnimationCore* OnComplete(AnimationCore* anim, std::function<void()> target);
};

} // namespace roadlet
