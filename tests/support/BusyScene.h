/*
 * Builds a fixed, repeatable load for frame timing. Objects are made in groups of ten, a parent
 * and its nine children, each with a Spinner that changes its rotation every frame. Endless tweens
 * are then spread evenly over them, changing position, scale or a plain float, so they do not
 * compete with the rotation.
 */
#pragma once
// The scene the engine's frame-cost checks run on: 2,000 objects (200 parents of 10) that each turn
// a little every frame, and 500 endless tweens among them (moves back and forth, restarting scale
// loops, plain float values).

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <vector>

namespace roadlet::testing {

struct Spinner : engine::Component {
    float angle = 0.0f;
    float value = 0.0f;
    void Update() override {
        angle += 90.0f * engine::Time::deltaTime();
        transform()->setLocalRotation(engine::Quaternion::euler(0.0f, 0.0f, angle));
    }
};

inline std::vector<Spinner*> buildBusyScene(int objects = 2000, int tweens = 500) {
    std::vector<Spinner*> spinners;
    spinners.reserve(static_cast<std::size_t>(objects));
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < objects; ++i) {
        // Runs first for i = 0, so `parent` is set before a child needs it. Parents go into the
        // list too, which keeps spinners[i] the object number i.
        if (i % 10 == 0) {
            parent = engine::GameObject::create("group");
            parent->transform().setLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            spinners.push_back(parent->addComponent<Spinner>());
            continue;
        }
        engine::GameObject* child = engine::GameObject::create("item", &parent->transform());
        child->transform().setLocalPosition({0.0f, static_cast<float>(i % 10), 0.0f});
        spinners.push_back(child->addComponent<Spinner>());
    }
    for (int i = 0; i < tweens && i < objects; ++i) {
        // Spreads the tweens over the whole list: with 2000 and 500 every fourth object gets one.
        // As i stays below `tweens`, the index stays below `objects`.
        Spinner* s = spinners[static_cast<std::size_t>(i * objects / tweens)];
        engine::Transform* t = s->transform();
        switch (i % 3) {
        case 0:
            engine::Tweens::localMove(t, t->localPosition() + engine::Vector3(5.0f, 3.0f, 0.0f), 0.7f)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setEase(engine::Ease::InOutSine);
            break;
        case 1:
            engine::Tweens::scale(t, 1.3f, 0.45f)
                .setLoops(-1, engine::LoopType::Restart)
                .setEase(engine::Ease::OutBack);
            break;
        default:
            // Animates a float without touching a transform. The lambdas hold a plain pointer, so
            // the spinner must be alive whenever they run.
            engine::Tweens::to<float>(
                s, [s] { return s->value; }, [s](float v) { s->value = v; }, 1.0f, 0.3f)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setUpdate(true);
            break;
        }
    }
    return spinners;
}

} // namespace roadlet::testing
