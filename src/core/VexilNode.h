#pragma once
// Named nodes: scene components indexed by their exact class, found by object name
// (`VexilNodeBase::Find<UIGas>("gas")`). A node made by a pool goes back to its pool on Remove();
// any other is destroyed.

#include "core/Trace.h"
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/UI.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace roadlet {

class VexilNodeBase : public engine::Component {
public:
    enum State : int { nil = 0, ui = 2, pool = 4 };

    int m_State = nil;
    std::string poolName;

    const std::string& GetName() const { return name(); }

    void Awake() override;
    void OnDestroy() override;

    // The first node of exactly class T whose object has this name, or null.
    template <class T>
    static T* Find(std::string_view objectName) {
        for (VexilNodeBase* node : nodesOf(typeid(T))) {
            if (node->name() == objectName) {
                return static_cast<T*>(node);
            }
        }
        return nullptr;
    }
    // Every node of exactly class T (empty when there is none).
    template <class T>
    static std::vector<T*> FindClass() {
        std::vector<T*> out;
        for (VexilNodeBase* node : nodesOf(typeid(T))) {
            out.push_back(static_cast<T*>(node));
        }
        return out;
    }
    // Back to the pool (pooled nodes) or destroyed.
    void Remove();

    // How pooled objects go back; the pool system sets it.
    static inline std::function<void(engine::GameObject*)> s_ReturnToPool;
    static void resetToStartup();

private:
    static const std::vector<VexilNodeBase*>& nodesOf(const std::type_info& type);
    static std::map<std::type_index, std::vector<VexilNodeBase*>>& nodeBases();
    bool m_Indexed = false;
};

// Singleton access to the one node of class T: the live one, else the first node of T, else a new
// object named after T.
template <class T, bool UiObject>
class VexilSingleton {
public:
    static T* GetSingleton(bool autoCreate, bool throwErrorIfNotFound) {
        if (T* live = s_Instance.get()) {
            return live;
        }
        std::vector<T*> nodes = VexilNodeBase::FindClass<T>();
        T* found = nodes.empty() ? nullptr : nodes.front();
        if (found == nullptr && autoCreate) {
            engine::GameObject* object = engine::GameObject::create(typeName<T>(), nullptr, UiObject);
            found = object->addComponent<T>();
        }
        if (found == nullptr && throwErrorIfNotFound) {
            Trace::LogError("在场景中没有发现 " + typeName<T>() + " 组件实例");
        }
        s_Instance = found;
        return found;
    }

private:
    static inline engine::Handle<T> s_Instance;
};

template <class T>
class VexilNode : public VexilNodeBase {
public:
    static T* Instance() { return VexilSingleton<T, false>::GetSingleton(true, true); }
};

template <class T>
class UIVexilNode : public VexilNodeBase {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    static T* Instance() { return VexilSingleton<T, true>::GetSingleton(true, true); }

    void Awake() override {
        VexilNodeBase::Awake();
        m_State = ui;
        rectTransform = gameObject()->rectTransform();
    }
    // Takes the object's canvas group, adding one when it has none.
    engine::CanvasGroup* InitCanvasGroup() {
        canvasGroup = gameObject()->template getComponent<engine::CanvasGroup>();
        if (canvasGroup == nullptr) {
            canvasGroup = gameObject()->template addComponent<engine::CanvasGroup>();
        }
        return canvasGroup;
    }
};

} // namespace roadlet
