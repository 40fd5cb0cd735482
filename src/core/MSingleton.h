#pragma once
// Singleton managers. A manager derives from MSingletonComponent<T> (or UISingletonComponent<T> for
// UI managers) and is reached through T::Instance(): the live instance, else the first registered T
// in the scene, else a new object named after T (or a copy of the template set with AutoCreate).
// A second instance of T logs an error and the first stays the instance; when the last instance
// goes, the next access searches again. The companion MSingleton<T> / UISingleton<T> holds the
// statics.

#include "core/MComponent.h"
#include "core/StaticResets.h"
#include "core/Trace.h"
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <optional>
#include <string>

namespace roadlet {

// What differs between the scene and the UI singletons.
struct SceneSingletonFamily {
    using Base = MComponent;
    static constexpr bool ui = false;
    static constexpr const char* duplicate = "多于一个被实例化 SingletonComponent ";
    static constexpr const char* firstMessage = "AwakeSingleton";
};
struct UISingletonFamily {
    using Base = UIComponent;
    static constexpr bool ui = true;
    static constexpr const char* duplicate = "多于一个被实例化 UISingletonComponent ";
    static constexpr const char* firstMessage = "AwakeUISingleton";
};

template <class T, class Family>
class SingletonCompanion {
public:
    static inline engine::Handle<T> _instance;
    static inline std::optional<engine::Prefab> _autoCreatePrefab;
    static inline int _GlobalInstanceCount = 0;
    static inline bool _awakeSingletonCalled = false;

    static T* GetSingleton(bool autoCreate, bool searchInObjectHierarchy, bool throwErrorIfNotFound) {
        touch();
        if (T* live = _instance.get()) {
            return live;
        }
        T* found = nullptr;
        if (searchInObjectHierarchy) {
            found = Family::Base::template FindObjectOfType<T>();
            if (found != nullptr) {
                firstAwake(found);
            }
        }
        if (found == nullptr) {
            if (!autoCreate) {
                if (throwErrorIfNotFound) {
                    Trace::LogError("在场景中没有发现 " + typeName<T>() + " 组件实例");
                }
                return nullptr;
            }
            found = create(throwErrorIfNotFound);
            if (found == nullptr) {
                return nullptr;
            }
        }
        _instance = found;
        return found;
    }

    // A new object named after T carrying T.
    static T* AddSingleton() {
        touch();
        engine::GameObject* object = engine::GameObject::create(typeName<T>(), nullptr, Family::ui);
        return object->addComponent<T>();
    }

    // Creation hook of an instance.
    static void onAwake(T* instance) {
        touch();
        _GlobalInstanceCount += 1;
        if (_GlobalInstanceCount < 2) {
            _instance = instance;
        } else {
            Trace::LogError(std::string(Family::duplicate) + typeName<T>());
        }
        if (T* current = _instance.get()) {
            firstAwake(current);
        }
    }

    // Destruction hook of an instance.
    static void onDestroy(T* /*instance*/) {
        if (_GlobalInstanceCount > 0) {
            _GlobalInstanceCount -= 1;
            if (_GlobalInstanceCount == 0) {
                _awakeSingletonCalled = false;
                _instance = nullptr;
            }
        }
    }

    static void reset() {
        _instance = nullptr;
        _autoCreatePrefab.reset();
        _GlobalInstanceCount = 0;
        _awakeSingletonCalled = false;
    }

private:
    static void touch() {
        static const bool registered = (StaticResets::add(&SingletonCompanion::reset), true);
        (void)registered;
    }

    static void firstAwake(T* instance) {
        if (!_awakeSingletonCalled) {
            _awakeSingletonCalled = true;
            instance->gameObject()->sendMessage(Family::firstMessage);
        }
    }

    static T* create(bool throwErrorIfNotFound) {
        if (!_autoCreatePrefab) {
            _autoCreatePrefab = engine::Prefab{typeName<T>(), Family::ui, true,
                                               [](engine::GameObject& root) { root.addComponent<T>(); }};
        }
        engine::GameObject* copy = _autoCreatePrefab->instantiate();
        T* component = copy->getComponentInChildren<T>(true);
        if (component == nullptr && throwErrorIfNotFound) {
            Trace::LogError("预制体 " + copy->name() + " 上并没有挂载" + typeName<T>() + "组件");
        }
        return component;
    }
};

template <class T>
using MSingleton = SingletonCompanion<T, SceneSingletonFamily>;

// The UI companion takes GetSingleton's arguments in another order.
template <class T>
class UISingleton : public SingletonCompanion<T, UISingletonFamily> {
public:
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate, bool searchInObjectHierarchy) {
        return SingletonCompanion<T, UISingletonFamily>::GetSingleton(autoCreate, searchInObjectHierarchy,
                                                                      throwErrorIfNotFound);
    }
};

template <class T, class Family>
class SingletonComponentBase : public Family::Base {
public:
    using Companion = SingletonCompanion<T, Family>;

    // Subclasses that are not the singleton object of their class say false.
    virtual bool isSingletonObject() const { return true; }

    static T* Instance() { return Companion::GetSingleton(true, true, true); }
    static bool DoesInstanceExist() { return Companion::GetSingleton(false, true, true) != nullptr; }
    // Wakes a T that sleeps (inactive) among the active scene's objects, or makes one.
    static T* ActivateInstance() {
        if (engine::Scene* scene = engine::SceneManager::activeScene()) {
            for (engine::GameObject* root : scene->rootObjects()) {
                if (T* found = root->getComponentInChildren<T>(true)) {
                    found->gameObject()->setActive(true);
                    return Companion::GetSingleton(false, true, true);
                }
            }
        }
        return Companion::GetSingleton(true, true, true);
    }
    // Uses the object as the template for auto-creation and returns its T (added when missing).
    static T* AddComponent(engine::GameObject* gameObject) {
        if (gameObject == nullptr) {
            return nullptr;
        }
        Companion::_autoCreatePrefab = engine::Prefab{
            gameObject->name(), Family::ui, true, [](engine::GameObject& root) { root.addComponent<T>(); }};
        T* component = gameObject->getComponent<T>();
        return component != nullptr ? component : gameObject->addComponent<T>();
    }
    static void AutoCreate(const engine::Prefab* prefab) {
        if (prefab == nullptr) {
            Trace::LogWarning("并没有挂载预制体" + typeName<T>());
            Companion::_autoCreatePrefab.reset();
            return;
        }
        Companion::_autoCreatePrefab = *prefab;
    }

    void Awake() override {
        Family::Base::Awake();
        if (isSingletonObject()) {
            Companion::onAwake(static_cast<T*>(this));
        }
    }
    void OnDestroy() override {
        Family::Base::OnDestroy();
        if (isSingletonObject()) {
            Companion::onDestroy(static_cast<T*>(this));
        }
    }
};

template <class T>
using MSingletonComponent = SingletonComponentBase<T, SceneSingletonFamily>;
template <class T>
using UISingletonComponent = SingletonComponentBase<T, UISingletonFamily>;

} // namespace roadlet
