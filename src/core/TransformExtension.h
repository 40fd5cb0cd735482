#pragma once
// Helpers on the scene hierarchy, written against the little a node has to offer so that any
// transform type with these members works:
//
//   HierarchyNode: `parent()` -> pointer to the same node type (null at a root),
//                  `name()` -> something convertible to std::string_view,
//                  `childCount()` -> integer, `child(i)` -> pointer to the i-th child in sibling order.
//   PathFindingNode: `find(path)` -> pointer to the descendant at the "a/b/c" path or null, and
//                  `getComponent<C>()` -> pointer to the node's C component or null.
//   RotatableNode: `position()` -> engine::Vector3 (world position) and
//                  `rotateAround(point, axis, degrees)`, turning the node's position and
//                  orientation about `point`; a positive angle about +z turns +x toward +y.

#include "engine/Vector.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace roadlet {

template <class N>
concept HierarchyNode = requires(N& node, const N& constNode, int index) {
    { constNode.parent() } -> std::convertible_to<const N*>;
    { constNode.name() } -> std::convertible_to<std::string_view>;
    { constNode.childCount() } -> std::convertible_to<int>;
    { node.child(index) } -> std::convertible_to<const N*>;
};

template <class N, class Component>
concept PathFindingNode = requires(N& node, std::string_view path) {
    { node.find(path) } -> std::convertible_to<N*>;
    { node.template getComponent<Component>() } -> std::convertible_to<const Component*>;
};

template <class N>
concept RotatableNode = requires(N& node, const N& constNode, engine::Vector3 point, float degrees) {
    { constNode.position() } -> std::convertible_to<engine::Vector3>;
    node.rotateAround(point, point, degrees);
};

class TransformExtension {
public:
    // The names from just below the root down to trans, joined with "/": "a/b" for b under a under
    // the root; empty for a root itself. This is the path the root's find takes.
    template <HierarchyNode N>
    static std::string GetPath(const N& trans) {
        std::vector<const N*> chain;
        for (const N* node = &trans; node->parent() != nullptr; node = node->parent()) {
            chain.push_back(node);
        }
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!path.empty()) {
                path += '/';
            }
            path += std::string_view((*it)->name());
        }
        return path;
    }

    // The direct children named exactly `name`, in sibling order.
    template <HierarchyNode N>
    static auto FindChildrenWithName(N& trans, std::string_view name) {
        std::vector<decltype(trans.child(0))> found;
        int count = static_cast<int>(trans.childCount());
        for (int i = 0; i < count; ++i) {
            auto child = trans.child(i);
            if (child != nullptr && std::string_view(child->name()) == name) {
                found.push_back(child);
            }
        }
        return found;
    }

    // The Component of the descendant at path givenName, or null when either is missing.
    template <class Component, class N>
    requires PathFindingNode<N, Component>
    static auto FindAndGet(N& trans, std::string_view givenName) {
        N* found = trans.find(givenName);
        return found != nullptr ? found->template getComponent<Component>()
                                : decltype(found->template getComponent<Component>()){nullptr};
    }

    // Turns trans about pivot, around the z axis, until it lies on the ray from pivot through target
    // (at its own distance from pivot).
    template <RotatableNode N>
    static void RotateAroundTowardTarget(N& trans, engine::Vector3 pivot, engine::Vector3 target) {
        engine::Vector3 from = target - pivot;
        engine::Vector3 to = engine::Vector3(trans.position()) - pivot;
        float angle = engine::Vector3::angle(from, to);
        // The unsigned angle does not say which way round: `to` lying counter-clockwise of `from`
        // needs the turn the long way, 360 - angle.
        if (engine::Vector3::cross(from, to).z > 0.0f) {
            angle = 360.0f - angle;
        }
        trans.rotateAround(pivot, engine::Vector3::forward(), angle);
    }
};

} // namespace roadlet
