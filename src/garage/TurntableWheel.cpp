/*
 * Reads the slot table, draws a slot by weight and works out the angles of the spin. parse checks
 * every slot before it returns a wheel, so the draw can rely on positive weights. slotForRoll
 * gives the slot, landingAngle the angle to stop at, and spinAngle the way there; slotAt goes back
 * from an angle to a slot. The angle functions are static and keep no state.
 */
#include "garage/TurntableWheel.h"

#include "core/Trace.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace roadlet {
namespace {

// Always returns false, so a check can report and leave in one statement; a null error drops the
// reason.
bool fail(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return false;
}

bool readSlot(const nlohmann::json& entry, std::size_t index, TurntableDetail& out, std::string* error) {
    std::string at = "slot " + std::to_string(index) + ": ";
    if (!entry.is_object()) {
        return fail(error, at + "not an object");
    }
    // The value is held in 64 bits until its range is checked, as narrowing first could turn a bad
    // number into a valid one. A number written as 1.0 is refused, since the parser stores it as
    // floating point.
    auto integer = [&](const char* key, std::int64_t min, std::int64_t max, std::int32_t& value) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_number_integer()) {
            return fail(error, at + "\"" + key + "\" must be a whole number");
        }
        std::int64_t v = it->get<std::int64_t>();
        if (v < min || v > max) {
            return fail(error, at + "\"" + key + "\" is out of range (" + std::to_string(v) + ")");
        }
        value = static_cast<std::int32_t>(v);
        return true;
    };
    std::int32_t type = 0;
    if (!integer("rewardType", RT_None, RT_MAX - 1, type) || !integer("num", 0, 1000000, out.num) ||
        !integer("weight", 1, 1000000, out.weight)) {
        return false;
    }
    out.rewardType = static_cast<RewardType>(type);
    if (out.rewardType != RT_None && out.num == 0) {
        return fail(error, at + "a slot that pays needs \"num\" above 0");
    }
    auto text = entry.find("showText");
    if (text == entry.end() || !text->is_string()) {
        return fail(error, at + "\"showText\" must be a text");
    }
    out.showText = text->get<std::string>();
    return true;
}

} // namespace

std::optional<TurntableWheel> TurntableWheel::parse(std::string_view text, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        fail(error, "not JSON");
        return std::nullopt;
    }
    if (!doc.is_array() || doc.size() != static_cast<std::size_t>(SLOT_COUNT)) {
        fail(error, "a list of " + std::to_string(SLOT_COUNT) + " slots is needed");
        return std::nullopt;
    }
    TurntableWheel wheel;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        TurntableDetail slot;
        if (!readSlot(doc[i], i, slot, error)) {
            return std::nullopt;
        }
        wheel.m_TotalWeight += slot.weight;
        wheel.m_Slots.push_back(std::move(slot));
    }
    return wheel;
}

std::optional<TurntableWheel> TurntableWheel::load() {
    std::optional<std::string> text = engine::Resources::loadText(kFile);
    if (!text) {
        Trace::LogError("转盘表缺失", kFile);
        return std::nullopt;
    }
    std::string error;
    std::optional<TurntableWheel> wheel = parse(*text, &error);
    if (!wheel) {
        Trace::LogError("转盘表有误", kFile, error);
    }
    return wheel;
}

int TurntableWheel::slotForRoll(int roll) const {
    // A roll outside the range counts as the nearest valid one. With weights 3, 1, 2 a roll of 4
    // leaves 1 after the first slot and 0 after the second, so it draws the third.
    int left = std::clamp(roll, 0, std::max(m_TotalWeight - 1, 0));
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (left < m_Slots[i].weight) {
            return static_cast<int>(i);
        }
        left -= m_Slots[i].weight;
    }
    // A wheel without slots ends here and gives -1; a parsed one has returned inside the loop.
    return static_cast<int>(m_Slots.size()) - 1;
}

int TurntableWheel::slotAt(float angle) {
    // Half a slot is added because slots are centred on their angles: 350 becomes 372.5, wraps to
    // 12.5 and gives slot 0.
    float turned = std::fmod(angle + slotWidth() * 0.5f, 360.0f);
    // fmod keeps the sign of its input, so a negative angle needs one more turn.
    if (turned < 0.0f) {
        turned += 360.0f;
    }
    // A tiny negative angle plus 360 can round to 360 itself, which would give slot 8 without the
    // limit.
    return std::min(static_cast<int>(turned / slotWidth()), SLOT_COUNT - 1);
}

float TurntableWheel::landingAngle(int slot, float from, float spread) {
    // A spread of 1 stops 0.7 * 22.5 = 15.75 degrees past the centre.
    float target = slotAngle(slot) + std::clamp(spread, -1.0f, 1.0f) * LANDING_SPREAD * slotWidth() * 0.5f;
    float minimum = from + static_cast<float>(SPIN_TURNS) * 360.0f;
    // The first angle at or past the minimum that shows the target.
    float turns = std::ceil((minimum - target) / 360.0f);
    // From 0 to slot 2 without spread, target is 90 and minimum 1440, so ceil(3.75) = 4 turns end
    // at 1530.
    return target + turns * 360.0f;
}

float TurntableWheel::spinAngle(float from, float to, float elapsed) {
    if (elapsed >= SPIN_SECONDS) {
        return to;
    }
    float t = std::max(elapsed, 0.0f) / SPIN_SECONDS;
    float left = 1.0f - t;
    // Halfway through the time, left is 0.5 and the wheel has covered 1 - 0.0625 = 93.75% of its
    // way.
    return from + (to - from) * (1.0f - left * left * left * left);
}

} // namespace roadlet
