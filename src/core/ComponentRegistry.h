#pragma once
// The index behind MComponent and UIComponent: every live framework component of one family, in
// registration order, found by type (a class and every class it derives from, up to the family's
// own base, which is not indexed itself).

#include "core/StaticResets.h"
#include "core/Trace.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace roadlet {

// The log texts of one family.
struct RegistryTexts {
    const char* awakeNotCalled; // + object name
    const char* registeredTwice;
    const char* removedMissing; // (+ object name when nameOnMissing)
    bool nameOnMissing;
    const char* destroyNotCalled; // + object name + flags
};

template <class Base>
class ComponentRegistry {
public:
    static void add(Base* component, const RegistryTexts& texts) {
        if (std::find(entries().begin(), entries().end(), component) != entries().end()) {
            Trace::LogError(std::string(texts.registeredTwice));
            return;
        }
        entries().push_back(component);
    }
    static void remove(Base* component, const RegistryTexts& texts) {
        auto it = std::find(entries().begin(), entries().end(), component);
        if (it == entries().end()) {
            Trace::LogError(std::string(texts.removedMissing) +
                            (texts.nameOnMissing ? component->name() : ""));
            return;
        }
        entries().erase(it);
    }
    template <class T>
    static T* first() {
        if constexpr (std::is_same_v<T, Base>) {
            return nullptr; // the family base is not indexed
        } else {
            for (Base* c : entries()) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    return t;
                }
            }
            return nullptr;
        }
    }
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> out;
        if constexpr (!std::is_same_v<T, Base>) {
            for (Base* c : entries()) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    // Components whose class is exactly `type`.
    static std::vector<Base*> allOfExactType(const std::type_info& type) {
        std::vector<Base*> out;
        for (Base* c : entries()) {
            if (typeid(*c) == type) {
                out.push_back(c);
            }
        }
        return out;
    }
    static std::vector<Base*>& entries() {
        static std::vector<Base*> list;
        static const bool registered = (StaticResets::add(&ComponentRegistry::resetToStartup), true);
        (void)registered;
        return list;
    }
    static void resetToStartup() { entries().clear(); }
};

} // namespace roadlet
