#pragma once
// A screen shake: a key-frame animation of small position offsets, added to where the object
// stands. `Run(small)` or `Run(big)` plays one of five patterns of that strength, drawn at random
// (again for every further round while looping or repeating); a shake of the strength already
// playing is left to play on, the other strength starts over from where the object stood.
//
// The patterns are the texts below, one pattern a line, "x,y" frames split by "|", parsed once per
// process and shared by every shake.

#include "core/AnimationCore.h"
#include "core/AnimationData.h"

#include <vector>

namespace roadlet {

class MShake : public AnimationCore {
public:
    enum class State : int {
        nil = 0,
        big = 1,
        small = 2,
    };

    static const char* const ShakeSmallData;
    static const char* const ShakeBigData;

    // Starts a shake of this strength (nothing for nil or the strength playing); returns itself.
    MShake* Run(State state);
    State state() const { return m_State; }

    // The parsed patterns of each strength.
    static const std::vector<std::vector<AnimationData>>& m_ShakeSmallData();
    static const std::vector<std::vector<AnimationData>>& m_ShakeBigData();
    // Patterns from a text: one a line, frames split by "|" (empty lines are skipped).
    static std::vector<std::vector<AnimationData>> ParsePatterns(std::string_view text);

protected:
    void OnNextRoundAction() override;
    void OnCompleteAction() override;

private:
    void DrawPattern();

    State m_State = State::nil;
};

} // namespace roadlet
