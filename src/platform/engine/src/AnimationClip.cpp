/*
 * Builds animation clips, from code or from JSON, and samples their tracks at a given time. Both
 * ways of building go through key() and event(), which insert in time order; sample() and length()
 * rely on that order for their binary search and for taking the last entry as the latest. The JSON
 * reader reports a problem by throwing from wherever it is found, and fromJson() turns that into a
 * message and an empty result. A clip is therefore delivered whole or not at all.
 */
#include "engine/AnimationClip.h"

#include "AnimationJson.h"

#include <algorithm>
#include <stdexcept>

namespace roadlet::engine {

namespace {

// In the order of the Ease enumeration.
constexpr std::string_view kEaseNames[] = {
    "unset",      "linear",       "inSine",  "outSine",  "inOutSine",  "inQuad",
    "outQuad",    "inOutQuad",    "inCubic", "outCubic", "inOutCubic", "inQuart",
    "outQuart",   "inOutQuart",   "inQuint", "outQuint", "inOutQuint", "inExpo",
    "outExpo",    "inOutExpo",    "inCirc",  "outCirc",  "inOutCirc",  "inElastic",
    "outElastic", "inOutElastic", "inBack",  "outBack",  "inOutBack",  "inBounce",
    "outBounce",  "inOutBounce",  "flash",   "inFlash",  "outFlash",   "inOutFlash",
};

// Matches the exact, case-sensitive names used in the JSON; an unknown one throws, which ends the
// reading of the whole clip.
AnimatedProperty propertyNamed(const std::string& name) {
    if (name == "position") {
        return AnimatedProperty::Position;
    }
    if (name == "rotation") {
        return AnimatedProperty::Rotation;
    }
    if (name == "scale") {
        return AnimatedProperty::Scale;
    }
    if (name == "color") {
        return AnimatedProperty::Color;
    }
    if (name == "alpha") {
        return AnimatedProperty::Alpha;
    }
    throw std::invalid_argument("unknown property \"" + name + "\"");
}

// Checks the type first so that the error can name the place, passed in `what`, instead of being
// the JSON library's general one.
float number(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number()) {
        throw std::invalid_argument(what + " is not a number");
    }
    return value.get<float>();
}

AnimationClip::Value readValue(const nlohmann::json& value, AnimatedProperty property,
                               const std::string& what) {
    // The last component starts at 1 so that a colour given as three numbers is opaque: [1, 0, 0]
    // becomes 1, 0, 0, 1.
    AnimationClip::Value out{0.0f, 0.0f, 0.0f, 1.0f};
    const int wanted = AnimationClip::components(property);
    // A one-component property may be written bare, as 0.5, or as a list of one number, [0.5],
    // which the code below reads.
    if (wanted == 1 && value.is_number()) {
        out[0] = value.get<float>();
        return out;
    }
    if (!value.is_array()) {
        throw std::invalid_argument(what + " is not a list of numbers");
    }
    const std::size_t n = value.size();
    // Colour alone has a choice of lengths. The check also keeps the loop below within the four
    // slots of `out`.
    const bool fits =
        property == AnimatedProperty::Color ? (n == 3 || n == 4) : n == static_cast<std::size_t>(wanted);
    if (!fits) {
        throw std::invalid_argument(what + " has " + std::to_string(n) + " numbers");
    }
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = number(value[i], what);
    }
    return out;
}

} // namespace

// The index of the name is cast straight to Ease, so a value added to the enumeration needs its
// name at the same position here. "unset" is found like any other name.
std::optional<Ease> AnimationClip::easeNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kEaseNames); ++i) {
        if (kEaseNames[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

// How many of the four slots of a Value the property uses; position, rotation and scale share the
// default of three.
int AnimationClip::components(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Color:
        return 4;
    case AnimatedProperty::Alpha:
        return 1;
    default:
        return 3;
    }
}

// Adds to the track with the same path and property, creating it on first use, so repeated calls
// extend one track. Returns the clip so that calls can be chained.
AnimationClip& AnimationClip::key(std::string_view path, AnimatedProperty property, float time, Value value,
                                  Ease ease) {
    auto track = std::find_if(m_Tracks.begin(), m_Tracks.end(),
                              [&](const Track& t) { return t.path == path && t.property == property; });
    if (track == m_Tracks.end()) {
        m_Tracks.push_back(Track{std::string(path), property, {}});
        // push_back may move the tracks and invalidate the old iterator, so it is taken afresh.
        track = m_Tracks.end() - 1;
    }
    // upper_bound places a key behind those with the same time: adding time 1 to keys at 0, 1 and
    // 2 puts it between the old 1 and the 2. Keys may thus be added in any order, and equal times
    // keep the order of adding.
    auto at = std::upper_bound(track->keys.begin(), track->keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    track->keys.insert(at, Key{time, value, ease});
    return *this;
}

AnimationClip& AnimationClip::key(std::string_view path, AnimatedProperty property, float time, Vector3 value,
                                  Ease ease) {
    return key(path, property, time, Value{value.x, value.y, value.z, 0.0f}, ease);
}

AnimationClip& AnimationClip::key(std::string_view path, float time, Color value, Ease ease) {
    return key(path, AnimatedProperty::Color, time, Value{value.r, value.g, value.b, value.a}, ease);
}

AnimationClip& AnimationClip::alphaKey(std::string_view path, float time, float alpha, Ease ease) {
    return key(path, AnimatedProperty::Alpha, time, Value{alpha, 0.0f, 0.0f, 0.0f}, ease);
}

// Sorted like the keys, with events at the same time staying in the order they were added.
AnimationClip& AnimationClip::event(float time, std::string eventName) {
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    m_Events.insert(at, Event{time, std::move(eventName)});
    return *this;
}

// Fixes the length, overriding the one derived from keys and events. A negative value is stored as
// 0, which still counts as set, and keys beyond the length are not removed.
AnimationClip& AnimationClip::setLength(float seconds) {
    m_Length = std::max(seconds, 0.0f);
    return *this;
}

float AnimationClip::length() const {
    if (m_Length) {
        return *m_Length;
    }
    // Without a set length the clip ends at its latest key or event: a last key at 1.5 and an
    // event at 2 give 2. Starting from 0 keeps the result from being negative when all times are.
    float end = 0.0f;
    for (const Track& t : m_Tracks) {
        if (!t.keys.empty()) {
            end = std::max(end, t.keys.back().time);
        }
    }
    if (!m_Events.empty()) {
        end = std::max(end, m_Events.back().time);
    }
    return end;
}

// Holds the first value before the first key and the last value after the last one, and blends in
// between. An empty track yields all zeros.
AnimationClip::Value AnimationClip::sample(const Track& track, float time) {
    const std::vector<Key>& keys = track.keys;
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The checks above leave a time strictly inside the track, so there is a key after it and one
    // before that. Where several keys share the sampled time, the last of them becomes `a`, which
    // makes a jump in value possible.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    // The ease of the earlier key shapes the stretch up to the next one, so the last key's ease
    // has no effect. Between keys at 1 and 3, time 1.5 is 0.5 into a span of 2, which a linear
    // ease turns into 0.25.
    const float e = span > 0.0f ? evaluate(a.ease, time - a.time, 0.0f, 1.0f, span) : 1.0f;
    Value out{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each component is blended as a plain number, rotations too: halfway from 350 to 10 is
        // 180, not 0. `e` is not clamped, so an ease that overshoots carries the value past the
        // key.
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * e;
    }
    return out;
}

// Every top-level field is optional and unknown ones are ignored, but a field with the wrong type
// throws. Messages are built from the outside in, such as "key 2 of track 0 of" the clip.
AnimationClip readAnimationClip(const nlohmann::json& doc) {
    if (!doc.is_object()) {
        throw std::invalid_argument("a clip is not a JSON object");
    }
    AnimationClip clip;
    if (auto n = doc.find("name"); n != doc.end()) {
        if (!n->is_string()) {
            throw std::invalid_argument("\"name\" is not a text");
        }
        clip.name = n->get<std::string>();
    }
    // The name is read first because the messages that follow use it.
    const std::string of = clip.name.empty() ? std::string("the clip") : "clip \"" + clip.name + "\"";
    if (auto l = doc.find("loop"); l != doc.end()) {
        if (!l->is_boolean()) {
            throw std::invalid_argument("\"loop\" of " + of + " is not true or false");
        }
        clip.loop = l->get<bool>();
    }
    if (auto l = doc.find("length"); l != doc.end()) {
        clip.setLength(number(*l, "\"length\" of " + of));
    }
    if (auto tracks = doc.find("tracks"); tracks != doc.end()) {
        if (!tracks->is_array()) {
            throw std::invalid_argument("\"tracks\" of " + of + " is not a list");
        }
        for (std::size_t t = 0; t < tracks->size(); ++t) {
            const nlohmann::json& track = (*tracks)[t];
            const std::string where = "track " + std::to_string(t) + " of " + of;
            if (!track.is_object()) {
                throw std::invalid_argument(where + " is not an object");
            }
            // Stays empty when the track gives no path. Tracks repeating a path and property are
            // merged by key() into one.
            std::string path;
            if (auto p = track.find("path"); p != track.end()) {
                if (!p->is_string()) {
                    throw std::invalid_argument("\"path\" of " + where + " is not a text");
                }
                path = p->get<std::string>();
            }
            auto property = track.find("property");
            if (property == track.end() || !property->is_string()) {
                throw std::invalid_argument(where + " has no \"property\"");
            }
            const AnimatedProperty prop = propertyNamed(property->get<std::string>());
            auto keys = track.find("keys");
            if (keys == track.end() || !keys->is_array() || keys->empty()) {
                throw std::invalid_argument(where + " has no \"keys\"");
            }
            for (std::size_t k = 0; k < keys->size(); ++k) {
                const nlohmann::json& key = (*keys)[k];
                const std::string at = "key " + std::to_string(k) + " of " + where;
                if (!key.is_object() || !key.contains("time") || !key.contains("value")) {
                    throw std::invalid_argument(at + " needs a \"time\" and a \"value\"");
                }
                // Linear applies only when "ease" is absent; a misspelt or non-text one is an
                // error, so typing mistakes do not pass silently.
                Ease ease = Ease::Linear;
                if (auto e = key.find("ease"); e != key.end()) {
                    std::optional<Ease> named =
                        e->is_string() ? AnimationClip::easeNamed(e->get<std::string>()) : std::nullopt;
                    if (!named) {
                        throw std::invalid_argument("unknown ease in " + at);
                    }
                    ease = *named;
                }
                clip.key(path, prop, number(key["time"], "\"time\" of " + at),
                         readValue(key["value"], prop, "\"value\" of " + at), ease);
            }
        }
    }
    if (auto events = doc.find("events"); events != doc.end()) {
        if (!events->is_array()) {
            throw std::invalid_argument("\"events\" of " + of + " is not a list");
        }
        for (std::size_t i = 0; i < events->size(); ++i) {
            const nlohmann::json& e = (*events)[i];
            const std::string at = "event " + std::to_string(i) + " of " + of;
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time")) {
                throw std::invalid_argument(at + " needs a \"time\" and a \"name\"");
            }
            clip.event(number(e["time"], "\"time\" of " + at), e["name"].get<std::string>());
        }
    }
    return clip;
}

// On failure returns nothing and puts the reason in `problem`; on success `problem` keeps whatever
// it held.
std::optional<AnimationClip> AnimationClip::fromJson(std::string_view text, std::string& problem) {
    // The last argument turns off parse exceptions, so bad syntax comes back as a discarded value
    // and gets its own short message.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    try {
        return readAnimationClip(doc);
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

} // namespace roadlet::engine
