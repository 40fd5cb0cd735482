// Reading and writing the value each channel animates.
#include "TweenChannels.h"

#include "engine/Transform.h"

namespace roadlet::engine {

namespace {

// An unchecked cast from Object: it relies on the factories giving transform channels nothing but
// a Transform.
Transform* transformOf(TweenCore& c) {
    return static_cast<Transform*>(c.target);
}

} // namespace

// Fills `out` with the whole value, regardless of the mask. Transform channels write three floats;
// Generic lets the getter decide how many. With channel None or an empty getter `out` is left
// untouched, so callers should initialise it.
void readChannel(TweenCore& c, float* out) {
    Vector3 v;
    switch (c.channel) {
    case TweenChannel::Position:
        v = transformOf(c)->position();
        break;
    case TweenChannel::LocalPosition:
        v = transformOf(c)->localPosition();
        break;
    case TweenChannel::AnchorPos:
        v = Vector3(static_cast<RectTransform*>(c.target)->anchoredPosition());
        break;
    case TweenChannel::LocalScale:
        v = transformOf(c)->localScale();
        break;
    case TweenChannel::Euler:
        v = transformOf(c)->eulerAngles();
        break;
    case TweenChannel::LocalEuler:
        v = transformOf(c)->localEulerAngles();
        break;
    case TweenChannel::Generic:
        if (c.get) {
            c.get(out);
        }
        return;
    case TweenChannel::None:
        return;
    }
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Generic values go straight to the setter and ignore the mask. For transforms, unmasked axes are
// read back first.
void writeChannel(TweenCore& c, const float* in) {
    if (c.channel == TweenChannel::Generic) {
        if (c.set) {
            c.set(in);
        }
        return;
    }
    if (c.channel == TweenChannel::None) {
        return;
    }
    float v[4] = {in[0], in[1], in[2], 0.0f};
    // Anchored positions have two axes, so a default mask of 0x7 still counts as complete and
    // skips the read.
    const std::uint8_t all = c.channel == TweenChannel::AnchorPos ? 0x3 : 0x7;
    if ((c.mask & all) != all) {
        // Single-axis tweens leave the other axes to whoever else moves them.
        float current[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        readChannel(c, current);
        for (int i = 0; i < 3; ++i) {
            // With mask 0x2, an input of {0, 5, 0} and a current value of {3, 1, 2}, x and z are
            // taken from the target and {3, 5, 2} is written.
            if ((c.mask & (1u << i)) == 0) {
                v[i] = current[i];
            }
        }
    }
    const Vector3 value{v[0], v[1], v[2]};
    switch (c.channel) {
    case TweenChannel::Position:
        transformOf(c)->setPosition(value);
        break;
    case TweenChannel::LocalPosition:
        transformOf(c)->setLocalPosition(value);
        break;
    case TweenChannel::AnchorPos:
        static_cast<RectTransform*>(c.target)->setAnchoredPosition(value.xy());
        break;
    case TweenChannel::LocalScale:
        transformOf(c)->setLocalScale(value);
        break;
    case TweenChannel::Euler:
        transformOf(c)->setEulerAngles(value);
        break;
    case TweenChannel::LocalEuler:
        transformOf(c)->setLocalEulerAngles(value);
        break;
    // Generic and None have already returned above.
    default:
        break;
    }
}

// Covers both world and local Euler angles, letting callers treat angles apart from plain vectors.
bool isRotationChannel(const TweenCore& c) {
    return c.channel == TweenChannel::Euler || c.channel == TweenChannel::LocalEuler;
}

} // namespace roadlet::engine
