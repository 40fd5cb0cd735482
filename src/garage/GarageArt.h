#pragma once
// Small things the garage pieces and layouts share: a car's picture and model by level, the garage clock in
// milliseconds, the fonts and colours of the garage's texts, and the three building blocks every
// garage layout is made of.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include <cstdint>
#include <memory>

namespace roadlet {

// The picture of the car of that level (the car table's icon path), or null outside 1..28.
std::shared_ptr<const engine::Sprite> carSprite(int level);
// The car of `level` on `image`; a missing picture leaves the place empty.
void showCarPicture(engine::Image& image, int level);
// The 3-D model of the car of that level, or null outside 1..28 or when its file is missing.
std::shared_ptr<const engine::Mesh> carModel(int level);

// Local wall-clock time in milliseconds since 0001-01-01, from the calendar clock: the unit the
// boost start times are kept in (seconds since 0001-01-01) times 1000.
std::int64_t garageNowMillisecond();

// The bold face for numbers and labels, and the extra-bold one for big counters.
std::shared_ptr<const engine::Font> garageFont();
std::shared_ptr<const engine::Font> garageHeavyFont();

// The ink of every outline and the gold of payouts.
inline constexpr std::uint32_t kGarageInk = 0x2b3553;
inline constexpr std::uint32_t kGarageGold = 0xffd43b;

// A UI object under `parent`, centred at `position` (anchored to the parent's centre), `size` big.
engine::GameObject* uiNode(engine::Transform* parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size);
// The picture at a resource path on the object (sliced when it has borders); `hits`: a raycast target.
engine::Image* uiPicture(engine::GameObject* object, const char* sprite, bool hits = false);
// A label in the garage's heavy face that shrinks to fit, with an ink outline when `outline` > 0.
engine::Text* uiLabel(engine::GameObject* object, int size, engine::Color color = engine::Color::white(),
                      float outline = 2.5f);

} // namespace roadlet
