/*
 * Grows and shrinks a row of parcels on one car, with the list of boxes as its only record of what
 * is on board. Show appends at the end and Hide takes from the end, so the list size is also the
 * place of the next box. The prefab must be registered before the first Show, which otherwise logs
 * an error and answers null.
 */
#include "driving/BoxController.h"

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"

namespace roadlet {
namespace {

using namespace engine;

const bool registered = (StaticResets::add(&BoxController::resetToStartup), true);

} // namespace

void BoxController::resetToStartup() {
    (void)registered;
    m_Instance = nullptr;
    s_Car = nullptr;
}

void BoxController::registerBoxPrefab() {
    Resources::registerPrefab(kBoxResource, Prefab{"box", false, true, [](GameObject& root) {
                                                       auto* renderer = root.addComponent<MeshRenderer>();
                                                       renderer->mesh = Resources::loadMesh("Mesh/goods_box");
                                                   }});
}

BoxController* BoxController::GetInstance() {
    if (m_Instance != nullptr) {
        return m_Instance;
    }
    GameObject* car = s_Car ? s_Car() : nullptr;
    if (car == nullptr) {
        return nullptr;
    }
    // A controller already on the car is used again, so asking repeatedly never stacks up a second
    // one with its own list.
    BoxController* found = car->getComponent<BoxController>();
    if (found == nullptr) {
        found = car->addComponent<BoxController>();
    }
    m_Instance = found;
    return found;
}

void BoxController::Awake() {
    m_Instance = this;
}

void BoxController::OnDestroy() {
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

Vector3 BoxController::stackPosition(int count) {
    // Boxes sit 0.1 apart along local x: count 0 gives -1.05, count 3 gives -0.75.
    return {static_cast<float>(count) * 0.1f - 1.05f, 0.0f, 0.0f};
}

void BoxController::OnInit() {
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if (*it != nullptr) {
            // The tween goes first, as it would otherwise keep scaling a transform whose object is
            // destroyed.
            Tweens::kill(*it);
            GameObject::destroy((*it)->gameObject());
        }
    }
    boxes.clear();
}

Transform* BoxController::Show(float delay) {
    const Prefab* prefab = Resources::loadPrefab(kBoxResource);
    if (prefab == nullptr) {
        Trace::LogError("没有找到资源 box");
        return nullptr;
    }
    Transform* box = &prefab->instantiate(transform())->transform();
    box->setLocalScale(Vector3::zero());
    box->setLocalPosition(stackPosition(static_cast<int>(boxes.size())));
    Tweens::scale(box, 1.0f, 0.5f).setDelay(delay).setEase(Ease::OutBack);
    boxes.push_back(box);
    return box;
}

void BoxController::Hide(float delay) {
    if (boxes.empty()) {
        Trace::LogError("车上没有箱子");
        return;
    }
    Transform* box = boxes.back();
    // Taken off the list at once, before it has shrunk, so the next Show may use its place and
    // OnInit no longer reaches it; the tween's end destroys it.
    boxes.pop_back();
    GameObject* object = box->gameObject();
    Tweens::kill(box);
    Tweens::scale(box, 0.0f, 0.5f).setDelay(delay).setEase(Ease::InBack).onComplete([object] {
        GameObject::destroy(object);
    });
}

} // namespace roadlet
