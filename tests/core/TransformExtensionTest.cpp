/*
 * Exercises the TransformExtension helpers twice: first on Node, a small tree made for the test,
 * then on the engine's GameObject transforms. Node supplies what the helpers' concepts ask for,
 * namely parent and child access, lookup by path, a component getter and a rotation. Path tests
 * build a tree by add() and compare node addresses, while rotation tests compare the final
 * position and the angle handed to the node. The engine test repeats a short round of each helper
 * and resets the engine before and after.
 */
#include "core/TransformExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roadlet {
namespace {

using engine::Vector3;

// A stand-alone component type for Node, unrelated to roadlet::engine::Engine, which the last test
// names in full.
struct Engine {
    int power = 0;
};

// The smallest node that satisfies the hierarchy concepts: owns its children, finds by "a/b" path,
// holds at most one Engine and turns about the z axis.
class Node {
public:
    explicit Node(std::string name, Vector3 position = {}) : m_Name(std::move(name)), m_Position(position) {}

    // Returns a reference into a unique_ptr, so it stays valid when later calls make the vector
    // grow. It lasts as long as the parent, which owns the child.
    Node& add(std::string name, Vector3 position = {}) {
        m_Children.push_back(std::make_unique<Node>(std::move(name), position));
        m_Children.back()->m_Parent = this;
        return *m_Children.back();
    }

    Node* parent() const { return m_Parent; }
    const std::string& name() const { return m_Name; }
    int childCount() const { return static_cast<int>(m_Children.size()); }
    // The index isn't checked; callers must stay below childCount().
    Node* child(int index) const { return m_Children[static_cast<std::size_t>(index)].get(); }

    // Takes one part of the path per round. For "body/engine" it moves to "body", keeps "engine"
    // as the rest, and then moves there. An empty path returns the node itself, an unknown part
    // ends the loop with null, and among children of the same name the first one wins.
    Node* find(std::string_view path) {
        Node* node = this;
        while (node != nullptr && !path.empty()) {
            std::size_t slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            Node* next = nullptr;
            for (const auto& c : node->m_Children) {
                if (c->m_Name == part) {
                    next = c.get();
                    break;
                }
            }
            node = next;
            // With no slash left the rest becomes empty, which ends the loop on the node just
            // found.
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return node;
    }

    // The branch is chosen at compile time, since a pointer to Engine wouldn't convert to another
    // component type. The result points into the node and is null while no engine was added.
    template <class C>
    C* getComponent() {
        if constexpr (std::is_same_v<C, Engine>) {
            return m_Engine ? &*m_Engine : nullptr;
        } else {
            return nullptr;
        }
    }
    void addEngine(int power) { m_Engine = Engine{power}; }

    Vector3 position() const { return m_Position; }
    // A positive angle turns counter-clockwise in the x-y plane: (3,0,0) around the origin by 90
    // degrees ends at (0,3,0). The ASSERT leaves only this function, so after a wrong axis the
    // caller goes on with an unmoved node.
    void rotateAround(Vector3 point, Vector3 axis, float degrees) {
        ASSERT_EQ(axis, Vector3::forward());
        lastAngle = degrees;
        float radians = degrees * 3.14159265f / 180.0f;
        Vector3 offset = m_Position - point;
        m_Position = point + Vector3(offset.x * std::cos(radians) - offset.y * std::sin(radians),
                                     offset.x * std::sin(radians) + offset.y * std::cos(radians), offset.z);
    }

    // Starts outside the range 0 to 360, so a helper that never calls rotateAround fails the range
    // check, even for an object that is already on the ray.
    float lastAngle = -1.0f;

private:
    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::optional<Engine> m_Engine;
    Vector3 m_Position;
};

// Reports a Node that no longer fits the concepts here, rather than deep inside a helper's
// template.
static_assert(HierarchyNode<Node> && RotatableNode<Node> && PathFindingNode<Node, Engine>);

TEST(TransformExtension, GetPathRunsFromBelowTheRoot) {
    Node root("Canvas");
    Node& a = root.add("a");
    Node& b = a.add("b");
    // Shares the root's name on purpose, as does the direct child below, to show that the root is
    // recognised by its place.
    Node& c = b.add("Canvas");
    Node& lone = root.add("Canvas");
    EXPECT_EQ(TransformExtension::GetPath(root), "");
    EXPECT_EQ(TransformExtension::GetPath(a), "a");
    EXPECT_EQ(TransformExtension::GetPath(b), "a/b");
    // Only the root's own place is dropped, not every name that matches it.
    EXPECT_EQ(TransformExtension::GetPath(c), "a/b/Canvas");
    EXPECT_EQ(TransformExtension::GetPath(lone), "Canvas");
    // It is the path the root finds the object by.
    EXPECT_EQ(root.find(TransformExtension::GetPath(c)), &c);
}

// The near misses are a different case, a longer name and a "wheel" one level further down; none
// of them may appear in the result.
TEST(TransformExtension, FindChildrenWithNameTakesDirectChildrenInOrder) {
    Node car("car");
    Node& front = car.add("wheel");
    car.add("door");
    Node& back = car.add("wheel");
    car.add("Wheel");
    car.add("wheels");
    car.add("door").add("wheel");
    EXPECT_EQ(TransformExtension::FindChildrenWithName(car, "wheel"), (std::vector<Node*>{&front, &back}));
    EXPECT_TRUE(TransformExtension::FindChildrenWithName(car, "seat").empty());
    EXPECT_TRUE(TransformExtension::FindChildrenWithName(front, "wheel").empty());
}

TEST(TransformExtension, FindAndGetReturnsTheComponentAtAPath) {
    Node car("car");
    Node& body = car.add("body");
    Node& engine = body.add("engine");
    engine.addEngine(120);
    EXPECT_EQ(TransformExtension::FindAndGet<Engine>(car, "body/engine"), engine.getComponent<Engine>());
    ASSERT_NE(TransformExtension::FindAndGet<Engine>(car, "body/engine"), nullptr);
    EXPECT_EQ(TransformExtension::FindAndGet<Engine>(car, "body/engine")->power, 120);
    // Null has two causes: this node exists but holds no engine, while "body/motor" doesn't exist
    // at all.
    EXPECT_EQ(TransformExtension::FindAndGet<Engine>(car, "body"), nullptr);
    EXPECT_EQ(TransformExtension::FindAndGet<Engine>(car, "body/motor"), nullptr);
    EXPECT_EQ(TransformExtension::FindAndGet<Engine>(body, "engine"), engine.getComponent<Engine>());
}

TEST(TransformExtension, RotateAroundTowardTargetTurnsOntoThePivotTargetRay) {
    struct Case {
        Vector3 pivot;
        Vector3 target;
        Vector3 start;
    };
    // In the fifth case the offset from the pivot is (3,4), length 5, so the object has to end at
    // (10,0), five units above the pivot toward the target.
    const Case cases[] = {
        // The object clockwise of the target, counter-clockwise of it, already on the ray, opposite.
        {{0, 0, 0}, {0, 5, 0}, {3, 0, 0}},      {{0, 0, 0}, {0, 5, 0}, {-3, 0, 0}},
        {{0, 0, 0}, {2, 2, 0}, {4, 4, 0}},      {{0, 0, 0}, {1, 0, 0}, {-2, 0, 0}},
        {{10, -5, 0}, {10, 5, 0}, {13, -1, 0}}, {{10, -5, 0}, {3, -12, 0}, {11, -2, 0}},
        {{1, 1, 0}, {-4, 1, 0}, {1, 6, 0}},
    };
    for (const Case& c : cases) {
        Node node("arm", c.start);
        TransformExtension::RotateAroundTowardTarget(node, c.pivot, c.target);
        Vector3 direction = (node.position() - c.pivot).normalized();
        Vector3 wanted = (c.target - c.pivot).normalized();
        EXPECT_NEAR(direction.x, wanted.x, 1e-4f) << c.start.x << "," << c.start.y;
        EXPECT_NEAR(direction.y, wanted.y, 1e-4f) << c.start.x << "," << c.start.y;
        // The turn must keep the distance to the pivot; the direction checks alone would also
        // accept an object that slid along the ray.
        EXPECT_NEAR(Vector3::distance(node.position(), c.pivot), Vector3::distance(c.start, c.pivot), 1e-4f);
        EXPECT_GE(node.lastAngle, 0.0f);
        // The full 360 is allowed because rounding can place an object on the ray slightly to
        // either side, giving a turn near 0 or near 360.
        EXPECT_LE(node.lastAngle, 360.0f);
    }
}

TEST(TransformExtension, RotateAroundTowardTargetTurnsTheLongWayForCounterClockwiseOffsets) {
    // From the +y target, an object on -x lies 90° counter-clockwise: the turn is 270°.
    Node left("left", {-3, 0, 0});
    TransformExtension::RotateAroundTowardTarget(left, {0, 0, 0}, {0, 5, 0});
    EXPECT_NEAR(left.lastAngle, 270.0f, 1e-3f);
    Node right("right", {3, 0, 0});
    TransformExtension::RotateAroundTowardTarget(right, {0, 0, 0}, {0, 5, 0});
    // From +x to +y is a quarter turn counter-clockwise, the direction the helper uses, so this
    // side gets the short way.
    EXPECT_NEAR(right.lastAngle, 90.0f, 1e-3f);
}

} // namespace
} // namespace roadlet

// The same helpers on the engine's own transforms.
namespace {
struct Marker : roadlet::engine::Component {};
} // namespace

TEST(TransformExtensionOnEngine, PathsLookupsAndTurnsWork) {
    using roadlet::engine::GameObject;
    // GameObjects live in the process-wide engine, so the test starts from an empty one and clears
    // its own objects at the end.
    roadlet::engine::Engine::resetToStartup();
    GameObject* root = GameObject::create("Root");
    GameObject* a = GameObject::create("a", &root->transform());
    GameObject* b = GameObject::create("b", &a->transform());
    // A second "b" without a marker: the lookup by "a/b" must settle on the first one to find the
    // component, while the search by name returns both.
    GameObject::create("b", &a->transform());
    auto* marker = b->addComponent<Marker>();
    EXPECT_EQ(roadlet::TransformExtension::GetPath(b->transform()), "a/b");
    EXPECT_EQ(roadlet::TransformExtension::FindChildrenWithName(a->transform(), "b").size(), 2u);
    EXPECT_EQ(roadlet::TransformExtension::FindAndGet<Marker>(root->transform(), "a/b"), marker);
    EXPECT_EQ(roadlet::TransformExtension::FindAndGet<Marker>(root->transform(), "a/x"), nullptr);
    GameObject* arm = GameObject::create("arm");
    arm->transform().setPosition({1, 0, 0});
    // The arm starts on +x and the target lies on +y, so a quarter turn takes it from (1,0,0) to
    // (0,1,0).
    roadlet::TransformExtension::RotateAroundTowardTarget(arm->transform(), {0, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(arm->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(arm->transform().position().y, 1.0f, 1e-4f);
    roadlet::engine::Engine::resetToStartup();
}
