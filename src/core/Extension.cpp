/*
 * Writes settings straight into an animation's fields, with numbers clamped into range, and hands
 * the same pointer back so that calls nest. Null passes through untouched. Nested calls run from
 * the inside out, so where two setters write the same field the outermost one wins.
 */
#include "core/Extension.h"

#include "core/Trace.h"

#include <algorithm>
#include <string>
#include <utility>

namespace roadlet {

namespace {

constexpr float kMaxSeconds = 3600.0f;
constexpr int kMaxRunTimes = 99999;

} // namespace

// Shares m_Wait with WaitTime, which changes the number but leaves the random flag as it is.
AnimationCore* Extension::RandomWaitTime(AnimationCore* anim, float target) {
    if (anim != nullptr) {
        anim->m_RandomWaitTime = true;
        anim->m_Wait = std::clamp(target, 0.0f, kMaxSeconds);
    }
    return anim;
}

AnimationCore* Extension::Loop(AnimationCore* anim, bool target) {
    if (anim != nullptr) {
        anim->m_Loop = target;
        if (target) {
            anim->m_RunTimes = 0;
        }
    }
    return anim;
}

// Stores the repeats after the first round: a target of 3 becomes 2, and 0 or less is raised to 1
// and becomes 0. m_Loop is not touched.
AnimationCore* Extension::RunTimes(AnimationCore* anim, int target) {
    if (anim != nullptr) {
        anim->m_RunTimes = std::clamp(target, 1, kMaxRunTimes) - 1;
    }
    return anim;
}

AnimationCore* Extension::WaitTime(AnimationCore* anim, float target) {
    if (anim != nullptr) {
        anim->m_Wait = std::clamp(target, 0.0f, kMaxSeconds);
    }
    return anim;
}

AnimationCore* Extension::Delay(AnimationCore* anim, float target) {
    if (anim == nullptr) {
        return anim;
    }
    if (anim->m_Run && anim->m_CurrentFrame <= 0) {
        anim->m_Delay = std::clamp(target, 0.0f, kMaxSeconds);
    } else if (anim->m_Run) {
        Trace::LogWarning(anim->name() + "当前动画已经在执行中");
    } else {
        Trace::LogWarning(anim->name() + "当前没有可执行动画");
    }
    return anim;
}

AnimationCore* Extension::OnComplete(AnimationCore* anim, std::function<void()> target) {
    if (anim == nullptr) {
        return anim;
    }
    if (target) {
        anim->m_OnComplete.add(std::move(target));
    } else {
        anim->m_OnComplete.removeAll();
    }
    return anim;
}

} // namespace roadlet
