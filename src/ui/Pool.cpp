/*
 * Thin front of the object pools: calls are passed to PoolController, and an object spawned with a
 * parent is also moved there and reset.
 */
#include "ui/Pool.h"

#include "core/Trace.h"
#include "ui/PoolController.h"
#include "ui/PoolabledObjcet.h"

namespace roadlet {

engine::GameObject* Pool::Spawn(std::string_view id, engine::Transform* parent) {
    if (id.empty()) {
        Trace::LogError("ID为空，无法生成缓冲池对象");
        return nullptr;
    }
    engine::GameObject* object = PoolController::LoadFromPool(id);
    if (object == nullptr) {
        return nullptr;
    }
    if (parent != nullptr) {
        object->transform().setParent(parent, false);
        // Restored after the move, since the stored values are local to the parent.
        if (auto* member = object->getComponent<PoolabledObjcet>()) {
            member->RestoreTransform();
        }
    }
    return object;
}

void Pool::Remove(engine::GameObject* go) {
    PoolController::PutIntoPool(go);
}

} // namespace roadlet
