#pragma once
// The turntable's rules, apart from its panel: the slots (from tables/turntable.json), the weighted
// draw of a slot, and the spin that lands on it.
//
// Angles are in degrees. The face's slot i is centred `i` slot widths clockwise from the top of the
// unturned face; the face turns clockwise by `angle` (the picture's z rotation is -angle), so slot
// i stands under the pointer at the top when angle ≡ slotAngle(i) (mod 360).
//
// A spin starts at the present angle, turns at least SPIN_TURNS full turns and eases out
// (quartic) onto the landing angle in SPIN_SECONDS, so the wheel runs fast, slows for the last
// slots and stops dead on the drawn one.

#include "garage/TurntableDetail.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

class TurntableWheel {
public:
    static constexpr const char* kFile = "tables/turntable.json";
    // The face is drawn with eight slots.
    static constexpr int SLOT_COUNT = 8;
    static constexpr int SPIN_TURNS = 4;
    static constexpr float SPIN_SECONDS = 4.0f;
    // How far from its centre the pointer may stop, as a part of half a slot (never on a seam).
    static constexpr float LANDING_SPREAD = 0.7f;

    // A wheel from the table's text, or null with the reason in `error`: a list of exactly
    // SLOT_COUNT slots, each {"rewardType": 0..5, "num": >= 0, "showText": text, "weight": >= 1},
    // and "num" above 0 for every kind that pays.
    static std::optional<TurntableWheel> parse(std::string_view text, std::string* error = nullptr);
    // The game's wheel from the resources (null, logged, when the file is missing or wrong).
    static std::optional<TurntableWheel> load();

    const std::vector<TurntableDetail>& slots() const { return m_Slots; }
    int totalWeight() const { return m_TotalWeight; }
    // The slot a roll of 0 .. totalWeight() - 1 draws: each slot takes `weight` rolls, in order.
    int slotForRoll(int roll) const;

    static float slotWidth() { return 360.0f / static_cast<float>(SLOT_COUNT); }
    static float slotAngle(int slot) { return static_cast<float>(slot) * slotWidth(); }
    // The slot under the pointer at a face angle.
    static int slotAt(float angle);
    // Where a spin from `from` stops on `slot`: at least SPIN_TURNS turns further, `spread`
    // (-1..1, times LANDING_SPREAD half slots) off the slot's centre.
    static float landingAngle(int slot, float from, float spread);
    // The angle `elapsed` seconds into a spin from `from` to `to` (`to` once it is over).
    static float spinAngle(float from, float to, float elapsed);

private:
    std::vector<TurntableDetail> m_Slots;
    int m_TotalWeight = 0;
};

} // namespace roadlet
