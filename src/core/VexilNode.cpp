/*
 * Keeps the index of nodes by exact class that Find and FindClass search. Awake enters a node
 * under its dynamic type and OnDestroy takes it out.
 */
#include "core/VexilNode.h"

#include "core/StaticResets.h"

#include <algorithm>

namespace roadlet {

std::map<std::type_index, std::vector<VexilNodeBase*>>& VexilNodeBase::nodeBases() {
    static std::map<std::type_index, std::vector<VexilNodeBase*>> nodes;
    // Runs once, on first use of the index, so the reset is registered before there is anything to
    // clear.
    static const bool registered = (StaticResets::add(&VexilNodeBase::resetToStartup), true);
    (void)registered;
    return nodes;
}

const std::vector<VexilNodeBase*>& VexilNodeBase::nodesOf(const std::type_info& type) {
    // Lets a lookup for an unknown class return a reference without adding an entry.
    static const std::vector<VexilNodeBase*> none;
    auto it = nodeBases().find(std::type_index(type));
    return it == nodeBases().end() ? none : it->second;
}

void VexilNodeBase::Awake() {
    auto& list = nodeBases()[std::type_index(typeid(*this))];
    if (std::find(list.begin(), list.end(), this) != list.end()) {
        Trace::Log("[BUG VexilNodeBase]", "重复创建");
        return;
    }
    list.push_back(this);
    m_Indexed = true;
}

void VexilNodeBase::OnDestroy() {
    if (!m_Indexed) {
        return;
    }
    auto it = nodeBases().find(std::type_index(typeid(*this)));
    // After resetToStartup a node may still be marked as indexed while its class has no entry.
    if (it != nodeBases().end()) {
        std::erase(it->second, this);
        if (it->second.empty()) {
            nodeBases().erase(it);
        }
    }
    m_Indexed = false;
}

void VexilNodeBase::Remove() {
    if ((m_State & pool) != 0 && s_ReturnToPool) {
        s_ReturnToPool(gameObject());
    } else {
        engine::GameObject::destroy(gameObject());
    }
}

void VexilNodeBase::resetToStartup() {
    nodeBases().clear();
}

} // namespace roadlet
