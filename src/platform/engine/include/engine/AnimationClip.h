#pragma once
// A key-frame clip for the Animator: named tracks, each one value of one object under the animator
// (`path` of child names from the animator's object, empty for the object itself) keyed over time.
//
//   - Values: Position, Rotation (Euler angles in degrees, keyed as numbers, so 0 -> 360 is a full
//     turn) and Scale are local; Color is the colour of every graphic on the object; Alpha is its
//     canvas group's alpha when it has one, else the alpha of its graphics' colours.
//   - Between two keys the value moves from the first to the second along the first key's ease
//     (Linear by default); before the first key it holds the first, after the last it holds the last.
//   - Events: a name at a time, called once every pass that plays through that time (an event at
//     the end of a looping clip fires before the pass wraps, one at 0 when each pass starts).
//   - Length: the latest key or event, unless set.
//
// From JSON:
//   {"name": "Fly", "loop": true, "length": 1.5,
//    "tracks": [{"path": "Body", "property": "position",
//                "keys": [{"time": 0, "value": [0, 0, 0], "ease": "outQuad"}, {"time": 1, "value": [0, 2,
//                0]}]},
//               {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1.5, "value": 0}]}],
//    "events": [{"time": 0.5, "name": "land"}]}
// "property" is position, rotation, scale, color or alpha; a value is 3 numbers (position,
// rotation, scale), 4 or 3 (colour; alpha 1 when left out) or 1 (alpha, also as a bare number);
// an ease is the curve's name with a small first letter ("linear", "inOutSine", "outBack"...).

#include "engine/Easing.h"
#include "engine/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha };

class AnimationClip {
public:
    using Value = std::array<float, 4>;
    struct Key {
        float time = 0.0f;
        Value value{};
        Ease ease = Ease::Linear; // towards the next key
    };
    struct Track {
        std::string path;
        AnimatedProperty property = AnimatedProperty::Position;
        std::vector<Key> keys; // by time
    };
    struct Event {
        float time = 0.0f;
        std::string name;
    };

    std::string name;
    bool loop = false;

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, bool looping = false)
        : name(std::move(clipName)), loop(looping) {}

    // A key of a track, made on first use of its path and property; keys are kept in time order.
    AnimationClip& key(std::string_view path, AnimatedProperty property, float time, Value value,
                       Ease ease = Ease::Linear);
    AnimationClip& key(std::string_view path, AnimatedProperty property, float time, Vector3 value,
                       Ease ease = Ease::Linear);
    AnimationClip& key(std::string_view path, float time, Color value, Ease ease = Ease::Linear);
    AnimationClip& alphaKey(std::string_view path, float time, float alpha, Ease ease = Ease::Linear);
    AnimationClip& event(float time, std::string eventName);
    AnimationClip& setLength(float seconds);

    float length() const;
    const std::vector<Track>& tracks() const { return m_Tracks; }
    const std::vector<Event>& events() const { return m_Events; } // by time

    // How many of a value's four numbers the property uses.
    static int components(AnimatedProperty property);
    // The track's value at `time`.
    static Value sample(const Track& track, float time);

    // A clip from its JSON description; none, with `problem` saying why, when it is not one.
    static std::optional<AnimationClip> fromJson(std::string_view text, std::string& problem);
    // An ease by its name in the JSON form ("outBack").
    static std::optional<Ease> easeNamed(std::string_view name);

private:
    std::vector<Track> m_Tracks;
    std::vector<Event> m_Events;
    std::optional<float> m_Length;
};

} // namespace roadlet::engine
