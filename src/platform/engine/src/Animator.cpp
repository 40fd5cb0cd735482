/*
 * Plays named clips on a tree of transforms: play picks a clip, bind turns each track's path into
 * a target, and apply samples the tracks at m_Time and writes the values. Update then feeds frame
 * time to advance, which moves m_Time, applies the pose, fires the events passed over and wraps or
 * finishes the clip. Triggers and integer parameters are lookup tables that end in play. Handlers
 * may call back into the animator, so play and stop raise m_Generation, and code that has run a
 * handler compares it before it touches playback state again.
 */
#include "engine/Animator.h"

#include "AnimationJson.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace roadlet::engine {

namespace {

// More passes than this in one frame (a tiny clip, a huge frame) skip to where the last one ends.
constexpr int kMostPassesAFrame = 64;

} // namespace

void Animator::addClip(AnimationClip clip) {
    const std::string current =
        m_Current >= 0 ? m_Clips[static_cast<std::size_t>(m_Current)].name : std::string();
    auto same = std::find_if(m_Clips.begin(), m_Clips.end(),
                             [&](const AnimationClip& c) { return c.name == clip.name; });
    // Overwriting in place keeps m_Current and the other indexes valid. A new name grows the list,
    // which may move the clips, so pointers from clip() and currentClip() should not be held
    // across this call.
    if (same != m_Clips.end()) {
        *same = std::move(clip);
    } else {
        m_Clips.push_back(std::move(clip));
    }
    if (m_Current >= 0 && m_Clips[static_cast<std::size_t>(m_Current)].name == current) {
        bind(); // the playing clip was replaced: its tracks may name other objects
    }
}

const AnimationClip* Animator::clip(std::string_view name) const {
    for (const AnimationClip& c : m_Clips) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

const AnimationClip* Animator::currentClip() const {
    return m_Current >= 0 ? &m_Clips[static_cast<std::size_t>(m_Current)] : nullptr;
}

// Reads the whole text into local lists and changes the animator only once everything has passed,
// so a false return leaves the clips, triggers, integers and default as they were. The result is
// merged into what is already there: equal names are replaced and the rest stays. It starts no
// clip.
bool Animator::loadJson(std::string_view text, std::string& problem) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return false;
    }
    std::vector<AnimationClip> clips;
    std::string defaultName;
    std::vector<std::pair<std::string, std::string>> triggers;
    std::vector<IntegerBinding> integers;
    try {
        if (!doc.is_object()) {
            throw std::invalid_argument("not a JSON object");
        }
        auto list = doc.find("clips");
        if (list == doc.end() || !list->is_array()) {
            throw std::invalid_argument("no \"clips\" list");
        }
        for (const nlohmann::json& c : *list) {
            clips.push_back(readAnimationClip(c));
            if (clips.back().name.empty()) {
                throw std::invalid_argument("a clip without a name");
            }
        }
        // Names are checked against the clips of this text only, so a file cannot refer to a clip
        // that was added to the animator earlier.
        auto known = [&](const std::string& name, const std::string& where) {
            if (std::none_of(clips.begin(), clips.end(),
                             [&](const AnimationClip& c) { return c.name == name; })) {
                throw std::invalid_argument(where + " names no clip of the file: \"" + name + "\"");
            }
            return name;
        };
        if (auto d = doc.find("default"); d != doc.end()) {
            if (!d->is_string()) {
                throw std::invalid_argument("\"default\" is not a text");
            }
            defaultName = known(d->get<std::string>(), "\"default\"");
        }
        if (auto t = doc.find("triggers"); t != doc.end()) {
            if (!t->is_object()) {
                throw std::invalid_argument("\"triggers\" is not an object");
            }
            for (auto it = t->begin(); it != t->end(); ++it) {
                if (!it->is_string()) {
                    throw std::invalid_argument("trigger \"" + it.key() + "\" does not name a clip");
                }
                triggers.emplace_back(it.key(),
                                      known(it->get<std::string>(), "trigger \"" + it.key() + "\""));
            }
        }
        if (auto ints = doc.find("integers"); ints != doc.end()) {
            if (!ints->is_array()) {
                throw std::invalid_argument("\"integers\" is not a list");
            }
            for (const nlohmann::json& b : *ints) {
                if (!b.is_object() || !b.contains("parameter") || !b["parameter"].is_string() ||
                    !b.contains("value") || !b["value"].is_number_integer() || !b.contains("clip") ||
                    !b["clip"].is_string()) {
                    throw std::invalid_argument(
                        "an integer binding needs a \"parameter\", a whole \"value\" and a \"clip\"");
                }
                integers.push_back({b["parameter"].get<std::string>(), b["value"].get<int>(),
                                    known(b["clip"].get<std::string>(), "an integer binding")});
            }
        }
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    // Nothing below rejects the data any more. If the text holds two clips of one name, the later
    // one replaces the earlier.
    for (AnimationClip& c : clips) {
        addClip(std::move(c));
    }
    if (!defaultName.empty()) {
        defaultClip = defaultName;
    }
    for (auto& [trigger, clipName] : triggers) {
        bindTrigger(trigger, clipName);
    }
    for (IntegerBinding& b : integers) {
        bindInteger(b.parameter, b.value, b.clip);
    }
    return true;
}

// Starts a clip at a position given in clip lengths. An unknown name returns false before anything
// changes, so the present clip plays on. The pose is applied at once, but events wait for the next
// advance.
bool Animator::play(std::string_view name, float normalizedTime) {
    auto found =
        std::find_if(m_Clips.begin(), m_Clips.end(), [&](const AnimationClip& c) { return c.name == name; });
    if (found == m_Clips.end()) {
        return false;
    }
    ++m_Generation;
    m_Current = static_cast<int>(found - m_Clips.begin());
    const float length = found->length();
    float start = std::max(normalizedTime, 0.0f);
    m_Passes = 0;
    if (found->loop) {
        // For a looping clip the whole part counts as passes already done: 2.25 on a clip of 4
        // seconds gives m_Passes 2 and m_Time 1. A clip that does not loop is held to its end
        // instead.
        m_Passes = static_cast<int>(std::floor(start));
        start -= static_cast<float>(m_Passes);
    } else {
        start = std::min(start, 1.0f);
    }
    m_Time = start * length;
    m_Playing = true;
    // Only a start at exactly zero lets the first advance fire events placed at time zero. A start
    // further in leaves out an event that lies exactly on the starting time.
    m_PassStart = m_Time == 0.0f;
    // The bindings must match the new clip before apply reads them, because the two are paired by
    // index.
    bind();
    apply();
    return true;
}

// Keeps the clip, its time and the pose on screen. Raising the generation also ends an event round
// that is under way when a handler calls this.
void Animator::stop() {
    ++m_Generation;
    m_Playing = false;
}

// Passes done plus the part of the present one, so a loop in its third pass can return 2.5. A clip
// without length has no fraction to give: it reads 0 while playing and 1 otherwise.
float Animator::normalizedTime() const {
    const AnimationClip* c = currentClip();
    if (c == nullptr) {
        return 0.0f;
    }
    const float length = c->length();
    if (length <= 0.0f) {
        return m_Playing ? 0.0f : 1.0f;
    }
    return static_cast<float>(m_Passes) + m_Time / length;
}

// Each name has one handler, and a later call replaces it. An empty function is accepted and
// silences the event.
void Animator::onEvent(std::string name, std::function<void()> handler) {
    for (auto& [n, h] : m_Handlers) {
        if (n == name) {
            h = std::move(handler);
            return;
        }
    }
    m_Handlers.emplace_back(std::move(name), std::move(handler));
}

// The clip name is not checked here. If no such clip exists when the trigger is set, play returns
// false and nothing happens.
void Animator::bindTrigger(std::string trigger, std::string clipName) {
    for (auto& [t, c] : m_Triggers) {
        if (t == trigger) {
            c = std::move(clipName);
            return;
        }
    }
    m_Triggers.emplace_back(std::move(trigger), std::move(clipName));
}

void Animator::setTrigger(std::string_view trigger) {
    for (const auto& [t, c] : m_Triggers) {
        if (t == trigger) {
            play(c);
            return;
        }
    }
}

void Animator::bindInteger(std::string parameter, int value, std::string clipName) {
    for (IntegerBinding& b : m_IntegerBindings) {
        if (b.parameter == parameter && b.value == value) {
            b.clip = std::move(clipName);
            return;
        }
    }
    m_IntegerBindings.push_back({std::move(parameter), value, std::move(clipName)});
}

// Reacts to changes only, so calling it each frame with the same value does not restart the clip.
// The first value given to a parameter counts as a change even if it is 0, which integer() also
// returns for an unknown parameter. A value without a binding is stored and the present clip plays
// on.
void Animator::setInteger(std::string_view parameter, int value) {
    auto held = std::find_if(m_Integers.begin(), m_Integers.end(),
                             [&](const auto& p) { return p.first == parameter; });
    if (held != m_Integers.end() && held->second == value) {
        return;
    }
    if (held == m_Integers.end()) {
        m_Integers.emplace_back(std::string(parameter), value);
    } else {
        held->second = value;
    }
    for (const IntegerBinding& b : m_IntegerBindings) {
        if (b.parameter == parameter && b.value == value) {
            play(b.clip);
            return;
        }
    }
}

int Animator::integer(std::string_view parameter) const {
    for (const auto& [p, v] : m_Integers) {
        if (p == parameter) {
            return v;
        }
    }
    return 0;
}

// Pushes one entry for each track, even when no target is found, because apply pairs tracks and
// bindings by index. An empty path means the animator's own transform.
void Animator::bind() {
    m_Bindings.clear();
    const AnimationClip* c = currentClip();
    if (c == nullptr || gameObject() == nullptr) {
        return;
    }
    for (const AnimationClip::Track& track : c->tracks()) {
        Transform* target = track.path.empty() ? transform() : transform()->find(track.path);
        m_Bindings.push_back({Handle<Transform>(target)});
    }
}

void Animator::apply() {
    const AnimationClip* c = currentClip();
    if (c == nullptr) {
        return;
    }
    const auto& tracks = c->tracks();
    for (std::size_t i = 0; i < tracks.size() && i < m_Bindings.size(); ++i) {
        Transform* target = m_Bindings[i].target.get();
        // The target may be missing or on its way out since bind ran. Its track is skipped and the
        // others still play.
        if (target == nullptr || target->destroyRequested()) {
            continue;
        }
        const AnimationClip::Value v = AnimationClip::sample(tracks[i], m_Time);
        switch (tracks[i].property) {
        case AnimatedProperty::Position:
            target->setLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Rotation:
            target->setLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Scale:
            target->setLocalScale({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Color:
            m_Graphics.clear();
            target->gameObject()->getComponents<Graphic>(m_Graphics);
            for (Graphic* g : m_Graphics) {
                g->color = Color(v[0], v[1], v[2], v[3]);
            }
            break;
        case AnimatedProperty::Alpha:
            // A canvas group takes the alpha for the whole object. Without one, each graphic gets
            // it and keeps its red, green and blue.
            if (auto* group = target->gameObject()->getComponent<CanvasGroup>()) {
                group->alpha = v[0];
                break;
            }
            m_Graphics.clear();
            target->gameObject()->getComponents<Graphic>(m_Graphics);
            for (Graphic* g : m_Graphics) {
                g->color.a = v[0];
            }
            break;
        }
    }
}

// Fires the events after `from` up to and including `to`; one exactly at `from` counts only with
// withFrom. Neighbouring steps share a border, and this keeps an event on it from firing twice.
void Animator::fireEvents(float from, float to, bool withFrom) {
    const unsigned generation = m_Generation;
    const int clipIndex = m_Current;
    // By index: a handler may add clips (the list may move) or play another clip (then we stop).
    for (std::size_t i = 0;; ++i) {
        const auto& events = m_Clips[static_cast<std::size_t>(clipIndex)].events();
        if (i >= events.size()) {
            return;
        }
        const float t = events[i].time;
        // Stopping here relies on the clip's events being in ascending order of time.
        if (t > to) {
            return;
        }
        if (t < from || (t == from && !withFrom)) {
            continue;
        }
        for (const auto& [name, handler] : m_Handlers) {
            if (name == events[i].name) {
                if (handler) {
                    handler();
                }
                break;
            }
        }
        // A handler has called play or stop, so the remaining events belong to a playback that is
        // over.
        if (m_Generation != generation) {
            return;
        }
    }
}

// Moves playback on by the scaled time, running several passes of a short looping clip if the step
// covers them. In the branches that set m_Time the pose is applied before the events, so handlers
// see the objects where the clip has put them.
void Animator::advance(float seconds) {
    const float step = seconds * std::max(speed, 0.0f);
    // A negative speed counts as zero. Written as a negated comparison, the test also turns away a
    // step that is not a number.
    if (!m_Playing || m_Current < 0 || !(step > 0.0f)) {
        return;
    }
    const unsigned generation = m_Generation;
    const AnimationClip& c = m_Clips[static_cast<std::size_t>(m_Current)];
    // Length and loop are copied because a handler may add clips and move the list, after which
    // `c` must not be used.
    const float length = c.length();
    const bool loop = c.loop;
    float from = m_Time;
    float to = from + step;
    if (length <= 0.0f) {
        // No time to play through: its values and events at once, then done (or held, looping).
        apply();
        if (m_PassStart) {
            m_PassStart = false;
            fireEvents(0.0f, 0.0f, true);
        }
        if (!loop && m_Generation == generation) {
            m_Playing = false;
            if (onClipFinished) {
                const std::string name = m_Clips[static_cast<std::size_t>(m_Current)].name;
                onClipFinished(name);
            }
        }
        return;
    }
    for (int pass = 0;; ++pass) {
        if (to < length) {
            m_Time = to;
            apply();
            const bool withFrom = m_PassStart;
            // Cleared before the events fire: a handler that calls play sets this flag for the new
            // clip, and clearing it afterwards would lose that clip's events at time zero.
            m_PassStart = false;
            fireEvents(from, to, withFrom);
            return;
        }
        if (!loop) {
            m_Time = length;
            apply();
            const bool withFrom = m_PassStart;
            m_PassStart = false;
            fireEvents(from, length, withFrom);
            // If a handler has started another clip, that one must stay playing, and the
            // interrupted clip is not reported as finished. m_Playing drops before the callback so
            // that the callback can itself call play.
            if (m_Generation == generation) {
                m_Playing = false;
                if (onClipFinished) {
                    // A copy, because the callback may add or replace clips while it still uses
                    // the name.
                    const std::string name = m_Clips[static_cast<std::size_t>(m_Current)].name;
                    onClipFinished(name);
                }
            }
            return;
        }
        const bool withFrom = m_PassStart;
        m_PassStart = false;
        // With a length of 1, a step from 0.75 to 1.25 fires the events after 0.75 up to 1 here.
        // The next round then covers 0 to 0.25, with time zero included.
        fireEvents(from, length, withFrom);
        if (m_Generation != generation) {
            return;
        }
        ++m_Passes;
        m_PassStart = true;
        from = 0.0f;
        to -= length;
        // With a length of 0.5 and a step of 50 from the start, 65 passes run with events and
        // leave 17.5. The 35 passes in that are only counted, giving m_Passes 100 and a time of 0.
        if (pass >= kMostPassesAFrame) {
            m_Passes += static_cast<int>(std::floor(to / length));
            to = std::fmod(to, length);
        }
    }
}

// Enabling the object again restarts the default clip from its beginning, whatever was playing
// before.
void Animator::OnEnable() {
    if (!defaultClip.empty()) {
        play(defaultClip);
    }
}

void Animator::Update() {
    advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace roadlet::engine
