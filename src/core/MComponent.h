#pragma once
// MComponent and UIComponent: the bases of the framework's scene and UI components. Each live one is
// indexed by its family, so that managers can be found by type
// (`MComponent::FindObjectOfType<Manager_Level>()` finds it as Manager_Level and as every class
// between it and MComponent). Subclasses that override Awake or OnDestroy call the base first.

#include "core/ComponentRegistry.h"

namespace roadlet {

template <class Family>
class FrameworkComponent : public engine::Component {
public:
    bool isRegistered = false;
    bool isUnregistered = false;

    void Awake() override { _Register(); }
    void OnDestroy() override { _Unregister(); }

    template <class T>
    static T* FindObjectOfType() {
        return Registry::template first<T>();
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        return Registry::template all<T>();
    }
    // Components whose class is exactly `type`.
    static std::vector<FrameworkComponent*> FindObjectsOfType(const std::type_info& type) {
        return Registry::allOfExactType(type);
    }
    template <class T>
    static std::size_t FindObjectsNumOfType() {
        return Registry::template all<T>().size();
    }
    // The class at which the index stops (MComponent, respectively UIComponent).
    static const std::type_info& GetMComponentBaseClassType() { return typeid(FrameworkComponent); }
    static const std::type_info& GetUIComponentBaseClassType() { return typeid(FrameworkComponent); }

    static void resetToStartup() { Registry::resetToStartup(); }

protected:
    void _Register() {
        const RegistryTexts& texts = Family::texts();
        if (isRegistered) {
            Trace::LogWarning(std::string(texts.awakeNotCalled) + name());
            return;
        }
        Registry::add(this, texts);
        isRegistered = true;
        isUnregistered = false;
    }
    void _Unregister() {
        const RegistryTexts& texts = Family::texts();
        if (isRegistered && !isUnregistered) {
            Registry::remove(this, texts);
            isRegistered = false;
            isUnregistered = true;
        } else if (isRegistered == isUnregistered) {
            Trace::LogWarning(std::string(texts.destroyNotCalled) + name() +
                              " 注册:" + (isRegistered ? "True" : "False") +
                              " 注销:" + (isUnregistered ? "True" : "False"));
        }
    }

private:
    using Registry = ComponentRegistry<FrameworkComponent>;
};

struct SceneComponentFamily {
    static const RegistryTexts& texts();
};
struct UIComponentFamily {
    static const RegistryTexts& texts();
};

using MComponent = FrameworkComponent<SceneComponentFamily>;
using UIComponent = FrameworkComponent<UIComponentFamily>;

} // namespace roadlet
