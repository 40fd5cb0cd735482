#pragma once
// Plays key-frame clips (engine/AnimationClip.h) on its object and the objects under it.
//
//   - play(name) starts a clip from its start (or from a normalised time); the values of its tracks
//     are written at once and then every frame in Update, on scaled time (unscaled with
//     `unscaledTime`) times `speed` (0 or less stands still). Only one clip plays at a time.
//   - A looping clip plays on pass after pass; a clip that does not loop stops on its last values,
//     `isPlaying()` turns false and `onClipFinished` is called with its name.
//   - Events are called by name through the handlers given to `onEvent`, once per pass that plays
//     through their time (several passes in one long frame call them once each); an event without
//     a handler is skipped.
//   - stop() leaves the values where they are.
//   - Parameters, for the game's animation states: a trigger (setTrigger) plays the clip bound to it
//     from the start; an integer (setInteger) plays the clip bound to its new value when the value
//     changes. Unbound triggers and values only change the parameter.
//   - Tracks find their objects when a clip starts (a missing object is skipped, an object
//     destroyed meanwhile is left alone). Playing a frame allocates nothing.
//   - `defaultClip` plays when the animator is enabled, if set.
//
// From JSON (loadJson): {"clips": [clip, ...], "default": "Idle",
//   "triggers": {"idle": "Idle", "start": "Start"},
//   "integers": [{"parameter": "Fly_Int", "value": 1, "clip": "Fly"}]}
// with each clip as in AnimationClip.h.

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::engine {

class Graphic;
class Transform;

class Animator : public Component {
public:
    float speed = 1.0f;
    bool unscaledTime = false;
    std::string defaultClip;
    // Called when a clip that does not loop reaches its end, with the clip's name.
    std::function<void(const std::string&)> onClipFinished;

    // Adds a clip (one of the same name is replaced).
    void addClip(AnimationClip clip);
    const AnimationClip* clip(std::string_view name) const;
    // Clips, default and parameter bindings from a JSON description; false (and nothing changed)
    // with `problem` saying why when it is not one.
    bool loadJson(std::string_view text, std::string& problem);

    // Plays a clip from `normalizedTime` (0: its start); false when there is no such clip.
    bool play(std::string_view name, float normalizedTime = 0.0f);
    void stop();
    bool isPlaying() const { return m_Playing; }
    // The clip playing or last played, null before any.
    const AnimationClip* currentClip() const;
    // Seconds into the current pass.
    float time() const { return m_Time; }
    // Passes played, as a fraction: 0.5 is half way through the first, 1.25 a quarter into the second.
    float normalizedTime() const;

    void onEvent(std::string name, std::function<void()> handler);

    void bindTrigger(std::string trigger, std::string clipName);
    void setTrigger(std::string_view trigger);
    void bindInteger(std::string parameter, int value, std::string clipName);
    void setInteger(std::string_view parameter, int value);
    int integer(std::string_view parameter) const;

    // Moves the play head on by `seconds` (before `speed`), writes the values and calls the events.
    void advance(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        Handle<Transform> target;
    };
    struct IntegerBinding {
        std::string parameter;
        int value = 0;
        std::string clip;
    };
    void bind();
    void apply();
    // Calls the events with times in (from, to], or [from, to] when `withFrom`.
    void fireEvents(float from, float to, bool withFrom);

    std::vector<AnimationClip> m_Clips;
    int m_Current = -1; // index into m_Clips
    // Counts plays and stops, so a handler that starts or stops a clip ends the work of the frame
    // that called it.
    unsigned m_Generation = 0;
    std::vector<Binding> m_Bindings;  // one per track of the current clip
    std::vector<Graphic*> m_Graphics; // scratch for colour tracks
    bool m_Playing = false;
    bool m_PassStart = false; // events at 0 still to be called
    float m_Time = 0.0f;
    int m_Passes = 0;
    std::vector<std::pair<std::string, std::function<void()>>> m_Handlers;
    std::vector<std::pair<std::string, std::string>> m_Triggers;
    std::vector<IntegerBinding> m_IntegerBindings;
    std::vector<std::pair<std::string, int>> m_Integers;
};

} // namespace roadlet::engine
