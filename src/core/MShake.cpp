/*
 * Plays randomly drawn shake patterns through the AnimationCore base. Run stores the strength,
 * DrawPattern picks a frame list of that strength and hands it to UseFrames, and the round and
 * completion hooks draw the next pattern or end the shake. m_State both selects the pattern set
 * and marks a shake as playing, so it has to be set before drawing and cleared at the end.
 */
#include "core/MShake.h"

#include "engine/Random.h"

#include <string_view>

namespace roadlet {

// The literals break in mid-number and join without a gap, so a "-" at the end of one belongs to
// the digits of the next; only \n ends a pattern. Each pattern's last frame lies within 0.5 of
// zero on both axes, so the object finishes close to where it stood.
const char* const MShake::ShakeSmallData =
    "1.51,-16.71|1.51,-16.71|1.39,-15.45|1.34,-14.82|0.64,-7.11|0.17,-1.88|0.11,-1.26|-2.42,2.92|-2.33,2.82|-"
    "2.39,2.89|-1.21,1.46|-0.38,0.46|-0.22,0.26|-0.01,0.01|-3.07,1.01|-3.04,1.00|-0.34,0.11\n"
    "14.26,4.32|-9.70,7.39|3.58,-9.00|5.75,5.47|-6.37,-1.27|3.90,-3.61|0.87,4.26|-2.49,-2.55|2.76,-0.94|-1."
    "43,1.92|-0.80,-1.79|1.52,0.51|-1.24,0.41|0.65,-0.85|0.51,0.72|-0.71,-0.13|0.16,-0.07\n"
    "-11.60,11.31|-3.44,-12.63|9.62,3.56|-8.21,1.15|0.22,-6.69|1.71,5.13|-4.36,-0.29|2.29,-2.68|0.43,2.82|-1."
    "77,-1.47|1.84,0.29|-0.73,1.32|-0.12,-1.21|0.77,0.61|-0.75,0.26|0.09,-0.17\n"
    "-12.14,-6.57|10.62,-3.85|-4.06,8.00|-0.64,-7.32|5.31,2.83|-4.50,2.01|1.84,-3.59|1.43,2.97|-2.65,-0.51|2."
    "07,-0.77|-0.56,1.72|-1.06,-1.03|1.20,0.16|-0.73,0.67|0.16,-0.80|0.45,0.50|-0.16,0.04\n"
    "8.49,-13.09|8.89,8.93|-9.80,-1.24|6.96,-3.91|0.94,6.38|-3.68,-3.68|3.99,-1.35|-2.39,2.42|-0.01,-2.75|1."
    "82,1.27|-1.79,0.09|0.49,-1.36|0.31,1.13|-0.87,-0.37|0.69,-0.33|-0.04,0.18";

const char* const MShake::ShakeBigData =
    "2.91,-44.81|2.91,-44.81|30.37,-16.54|-10.42,29.04|-20.84,-17.97|23.76,6.18|-17.82,12.72|6.09,-18.56|10."
    "22,14.11|-15.16,3.40|7.47,-11.67|1.26,12.30|-10.72,-2.61|9.28,-3.27|-1.86,8.58|-4.79,-6.19|6.98,0.25|-5."
    "78,2.31|-0.19,-5.55|3.57,3.44|-4.42,-0.05|3.38,-2.04|1.00,3.37|-2.47,-1.93|2.78,-0.33|-1.81,1.72|-0.15,-"
    "2.22|1.54,1.26|-0.46,0.26\n"
    "-38.35,15.87|11.04,-35.33|7.10,31.23|-24.36,-14.93|18.19,-17.85|0.71,22.72|-15.09,-13.54|17.98,-1.98|-"
    "11.24,11.58|-0.12,-14.39|11.11,6.43|-10.20,5.21|4.95,-8.93|3.25,8.51|-7.20,-3.77|7.19,-0.92|-2.78,5.84|-"
    "2.78,-5.06|4.93,1.46|-3.99,2.27|-0.66,-4.04|1.74,3.21|-3.22,-0.52|2.36,-1.70|-0.15,2.59|-1.98,-1.20|1."
    "97,-0.59|-0.47,1.78|-0.13,-0.48\n"
    "-23.50,-36.25|38.06,6.03|-27.53,18.81|3.02,-29.59|15.70,21.39|-23.59,1.81|12.29,-17.16|2.43,18.67|-14."
    "14,-9.06|14.88,-1.71|-5.35,12.25|0.95,-11.88|8.45,6.46|-8.46,4.28|2.69,-8.02|3.36,6.76|-6.47,-1.85|4.56,"
    "-3.91|-2.36,4.81|-1.41,-4.57|4.23,0.49|-2.87,2.50|-0.76,-3.30|2.64,1.48|-2.65,0.50|1.15,-2.11|0.01,2.15|"
    "-1.82,-0.61|0.42,-0.29\n"
    "35.56,18.09|-28.75,20.73|-3.79,-30.30|18.05,20.25|-22.95,7.32|14.13,-16.07|-2.84,18.79|-11.64,-12.23|14."
    "87,-1.97|-4.40,12.57|-5.06,-10.69|10.36,1.75|-8.89,2.86|2.25,-7.98|3.00,6.73|-6.54,-0.26|3.77,-4.42|-1."
    "11,5.04|-2.28,-3.98|4.04,0.52|-2.67,2.44|-0.01,-3.21|2.22,1.79|-2.26,1.15|0.94,-2.04|0.97,1.75|-1.78,-0."
    "05|0.32,-0.34\n"
    "29.20,-31.02|3.74,37.82|-20.68,-25.56|28.70,6.04|-15.44,21.12|1.95,-23.25|13.84,15.55|-18.56,0.34|5.79,-"
    "15.52|7.99,12.43|-13.01,-2.12|9.01,-7.55|-0.38,10.48|-4.92,-7.95|7.86,2.79|-6.40,3.80|-0.16,-6.64|4.08,"
    "4.29|-5.27,-0.30|1.64,-4.42|0.59,4.16|-2.77,-2.52|3.29,-0.60|-1.51,2.57|-1.21,-2.37|2.37,0.18|-1.95,0."
    "82|0.10,-1.89|0.24,0.44";

std::vector<std::vector<AnimationData>> MShake::ParsePatterns(std::string_view text) {
    std::vector<std::vector<AnimationData>> patterns;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line has no \n: substr(0, npos) took all of it, and the text must be emptied
        // here, because npos + 1 wraps to 0 and would parse the same line forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A line of blanks, or the lone \r of an empty CRLF line, must not count as a pattern that
        // could be drawn.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        patterns.push_back(AnimationData::ParsePositions(line));
    }
    return patterns;
}

const std::vector<std::vector<AnimationData>>& MShake::m_ShakeSmallData() {
    static const std::vector<std::vector<AnimationData>> patterns = ParsePatterns(ShakeSmallData);
    return patterns;
}

const std::vector<std::vector<AnimationData>>& MShake::m_ShakeBigData() {
    static const std::vector<std::vector<AnimationData>> patterns = ParsePatterns(ShakeBigData);
    return patterns;
}

MShake* MShake::Run(State state) {
    if (state == State::nil || state == m_State) {
        return this;
    }
    if (runAnimation()) {
        setRunAnimation(false);
    }
    setReplaceAttr(false);
    m_State = state;
    DrawPattern();
    setRunAnimation(true);
    return this;
}

void MShake::DrawPattern() {
    const auto& patterns = m_State == State::big ? m_ShakeBigData() : m_ShakeSmallData();
    if (patterns.empty()) {
        UseFrames({});
        return;
    }
    // The upper bound has to be exclusive: five patterns give 0 to 4. An empty list has returned
    // above, since no index would fit it.
    const int pick = engine::Random::shared().range(0, static_cast<int>(patterns.size()));
    UseFrames(patterns[static_cast<std::size_t>(pick)]);
}

void MShake::OnNextRoundAction() {
    DrawPattern();
    AnimationCore::OnNextRoundAction();
    // The patterns differ in length, 17 frames in the first small one and 16 in the third, so the
    // end frame must follow each draw.
    setTargetFrame(static_cast<int>(frames().size()));
}

// With m_State left set, Run would take the finished shake for a playing one and return without
// starting.
void MShake::OnCompleteAction() {
    // Cleared before the completion listeners hear of it, so that one of them can start the next
    // shake of the same strength.
    m_State = State::nil;
    AnimationCore::OnCompleteAction();
}

} // namespace roadlet
