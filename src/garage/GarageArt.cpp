/*
 * Gathers the lookups and UI builders the garage shares. Car pictures and models are found by
 * level, with the car table's length as the upper limit, and a level out of range gives null
 * instead of a load. The layout helpers build on each other: uiNode makes a placed object, then
 * uiPicture or uiLabel adds the component that draws on it and returns it for further tuning.
 */
#include "garage/GarageArt.h"

#include "engine/CalendarClock.h"
#include "engine/Mesh.h"
#include "state/DictManger.h"

#include <cstdio>

namespace roadlet {

std::shared_ptr<const engine::Sprite> carSprite(int level) {
    const auto& cars = DictManger::m_ComposeEleDict.data;
    if (level < 1 || level > static_cast<int>(cars.size())) {
        return nullptr;
    }
    // Levels start at 1 and table rows at 0, so level 1 reads row 0.
    return engine::Resources::loadSprite(cars[static_cast<std::size_t>(level - 1)].iconPath);
}

void showCarPicture(engine::Image& image, int level) {
    // Assigned even when null, so a reused image doesn't keep the previous car.
    image.sprite = carSprite(level);
    // A car whose picture is missing (logged once) leaves its place empty, not a white box.
    image.onlyWithSprite = true;
}

std::shared_ptr<const engine::Mesh> carModel(int level) {
    if (level < 1 || level > static_cast<int>(DictManger::m_ComposeEleDict.data.size())) {
        return nullptr;
    }
    char path[32];
    // The level is padded to two digits: level 7 loads "Mesh/car_07".
    std::snprintf(path, sizeof path, "Mesh/car_%02d", level);
    return engine::Resources::loadMesh(path);
}

std::int64_t garageNowMillisecond() {
    return engine::CalendarClock::current().localMillis() + engine::kSecondsFromYearOneToUnixEpoch * 1000;
}

std::shared_ptr<const engine::Font> garageFont() {
    return engine::Resources::loadFont("fonts/Dosis-Bold");
}

std::shared_ptr<const engine::Font> garageHeavyFont() {
    return engine::Resources::loadFont("fonts/Dosis-ExtraBold");
}

engine::GameObject* uiNode(engine::Transform* parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::createUI(name, parent);
    o->rectTransform()->setAnchoredPosition(position);
    o->rectTransform()->setSizeDelta(size);
    return o;
}

engine::Image* uiPicture(engine::GameObject* object, const char* sprite, bool hits) {
    auto* image = object->addComponent<engine::Image>();
    image->setSprite(engine::Resources::loadSprite(sprite));
    image->raycastTarget = hits;
    return image;
}

engine::Text* uiLabel(engine::GameObject* object, int size, engine::Color color, float outline) {
    auto* text = object->addComponent<engine::Text>();
    text->font = garageHeavyFont();
    text->fontSize = size;
    text->color = color;
    text->bestFit = true;
    // Shrinking stops at half the size, so a label of 40 goes no lower than 20.
    text->minSize = size / 2;
    text->outlineWidth = outline;
    text->outlineColor = engine::Color::hex(kGarageInk);
    return text;
}

} // namespace roadlet
