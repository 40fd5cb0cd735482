// The parcels on the car, the goods item's colours and its animations.

#include "driving/AnimatorController.h"
#include "driving/BoxController.h"
#include "driving/GetItem.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "support/ProcessFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roadlet {
namespace {

using namespace roadlet::testing;
using engine::GameObject;
using engine::Vector3;

class Boxes : public ProcessFixture {
protected:
    void SetUp() override {
        ProcessFixture::SetUp();
        BoxController::registerBoxPrefab();
        car = GameObject::create("Player");
        // The function reads the fixture's car each time it is called, so a test that assigns
        // another car needs no rewiring. It captures this, so it is valid only while the fixture
        // lives.
        BoxController::s_Car = [this] { return car; };
    }
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest step count: 0.38 s is 19 steps even if the float
        // division lands just below 19.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            step(0.02f);
        }
    }
    GameObject* car = nullptr;
};

// The lookup order is the remembered controller, then one already on the car, then a new one added
// to the car.
TEST_F(Boxes, TheControllerIsFoundOnTheCarOrAddedThere) {
    BoxController* boxes = BoxController::GetInstance();
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->gameObject(), car);
    EXPECT_EQ(BoxController::GetInstance(), boxes);
    GameObject::destroy(car);
    step();
    EXPECT_EQ(BoxController::m_Instance, nullptr);
    // A car that brings its own controller keeps it.
    car = GameObject::create("Player");
    auto* own = car->addComponent<BoxController>();
    // Forgetting the remembered controller forces a fresh lookup, which must find the car's own
    // one and not add a second.
    BoxController::m_Instance = nullptr;
    EXPECT_EQ(BoxController::GetInstance(), own);
    // Without a car there is nothing to stack on.
    BoxController::m_Instance = nullptr;
    // With both the remembered controller and the car source gone, the lookup has to give null, so
    // callers must be ready for that.
    BoxController::s_Car = nullptr;
    EXPECT_EQ(BoxController::GetInstance(), nullptr);
}

// Boxes sit 0.1 apart along x starting at -1.05, so the third is at -1.05 + 2 * 0.1 = -0.85. The
// place is fixed when Show is called, whatever the delay.
TEST_F(Boxes, EachShownBoxPopsUpBesideTheOneBeforeIt) {
    BoxController* boxes = BoxController::GetInstance();
    const float delays[] = {0.0f, 0.2f, 0.4f};
    for (float delay : delays) {
        engine::Transform* box = boxes->Show(delay);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parent(), &car->transform());
        // A new box has zero scale even with no delay; growth comes with the steps that follow.
        EXPECT_EQ(box->localScale(), Vector3::zero());
    }
    ASSERT_EQ(boxes->boxes.size(), 3u);
    const float xs[] = {-1.05f, -0.95f, -0.85f};
    for (int i = 0; i < 3; ++i) {
        expectNear(boxes->boxes[i]->localPosition(), Vector3{xs[i], 0.0f, 0.0f});
    }
    // Each one grows for half a second after its own delay.
    run(0.38f);
    // At 0.38 s the second box is 0.18 s into its growth, while the third, delayed by 0.4 s, has
    // not begun.
    EXPECT_GT(boxes->boxes[1]->localScale().x, 0.0f);
    EXPECT_EQ(boxes->boxes[2]->localScale().x, 0.0f);
    run(0.12f);
    // At 0.5 s the first box is full size and the third has been growing for 0.1 s.
    EXPECT_NEAR(boxes->boxes[0]->localScale().x, 1.0f, 1e-4f);
    EXPECT_GT(boxes->boxes[2]->localScale().x, 0.0f);
    // This brings the total to 0.92 s, just past the 0.4 + 0.5 = 0.9 s at which the last box is
    // done.
    run(0.42f);
    for (engine::Transform* box : boxes->boxes) {
        EXPECT_NEAR(box->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(Boxes, HideTakesTheTopBoxAtOnceAndShrinksItAway) {
    BoxController* boxes = BoxController::GetInstance();
    boxes->Show(0.0f);
    boxes->Show(0.0f);
    run(0.6f);
    // Taken before Hide, which removes the box from the list at once and leaves no other way to
    // reach it here.
    engine::Transform* top = boxes->boxes.back();
    // The handle turns false once the object is destroyed, which a raw pointer could not tell.
    engine::Handle<GameObject> topObject(top->gameObject());
    boxes->Hide(0.3f);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // The next box goes where the hidden one was.
    engine::Transform* next = boxes->Show(0.0f);
    // The place follows from the number of boxes left in the list: with one remaining, the new box
    // goes to -1.05 + 0.1 = -0.95, even though the hidden one is still visible there.
    expectNear(next->localPosition(), Vector3{-0.95f, 0.0f, 0.0f});
    run(0.28f);
    // At 0.28 s the 0.3 s delay is still running, so the box keeps its full size and its pointer
    // may still be used.
    EXPECT_NEAR(top->localScale().x, 1.0f, 1e-4f);
    run(0.5f);
    step();
    EXPECT_FALSE(topObject);
    // Hiding with no box left is refused without harm.
    boxes->OnInit();
    boxes->Hide(0.0f);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Boxes, OnInitClearsTheStackEvenWhileBoxesAreStillGrowing) {
    BoxController* boxes = BoxController::GetInstance();
    std::vector<engine::Handle<GameObject>> made;
    for (int i = 0; i < 4; ++i) {
        made.emplace_back(boxes->Show(0.1f * static_cast<float>(i))->gameObject());
    }
    // Stops midway: the first two boxes are partly grown and the last, delayed by 0.3 s, has not
    // started, so the clearing meets both running and waiting animations.
    run(0.2f);
    boxes->OnInit();
    EXPECT_TRUE(boxes->boxes.empty());
    step();
    for (const auto& box : made) {
        EXPECT_FALSE(box);
    }
    EXPECT_EQ(car->transform().childCount(), 0);
    // Numbering starts over after the clearing, so the next box takes the first place again.
    expectNear(boxes->Show(0.0f)->localPosition(), Vector3{-1.05f, 0.0f, 0.0f});
}

class Goods : public ProcessFixture {
protected:
    // Takes at most 4 colours, the size of the palette. The item is filled in before the step that
    // starts it, because the colour is chosen at that start.
    GetItem* makeItem(std::size_t colours) {
        GameObject* item = GameObject::create("SendItem1");
        auto* goods = item->addComponent<GetItem>();
        goods->m_SelfMaterial = item->addComponent<engine::MeshRenderer>();
        const engine::Color palette[] = {engine::Color::hex(0xff5a4e), engine::Color::hex(0x3fa7ff),
                                         engine::Color::hex(0x46c46e), engine::Color::hex(0xffc83d)};
        for (std::size_t i = 0; i < colours; ++i) {
            goods->m_RandomMaterial.push_back(palette[i]);
        }
        return goods;
    }
};

TEST_F(Goods, EachItemThatStartsWearsTheNextColourCyclingThroughThem) {
    struct Case {
        int saved;
        int expected;
    };
    // 3 colours: the saved index goes 1, 2, 3, 1, ...; a saved value out of range starts at 1.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {7, 1}, {-4, 1}};
    for (const Case& c : cases) {
        // Saved before the item is made and stepped, since the start reads this index, advances it
        // and writes it back.
        engine::KeyValueStore::shared().setInt("Skin", c.saved);
        GetItem* item = makeItem(3);
        step();
        EXPECT_EQ(engine::KeyValueStore::shared().getInt("Skin"), c.expected) << "saved " << c.saved;
        // The saved index counts from 1 and the list from 0: a saved 2 becomes 3 and picks entry
        // 2, the third colour.
        EXPECT_EQ(item->m_SelfMaterial->color, item->m_RandomMaterial[c.expected - 1]);
    }
    // Items that arrive one after another go round the colours.
    engine::KeyValueStore::shared().setInt("Skin", 0);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        makeItem(3);
        // Stepping after each item starts them one at a time. The earlier items are still alive,
        // so the sequence also shows that an item advances the index once and not on each step.
        step();
        seen.push_back(engine::KeyValueStore::shared().getInt("Skin"));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));
}

// Covers both gaps in one step: an item with a renderer but no colours, and one with a colour but
// no renderer.
TEST_F(Goods, AnItemWithoutColoursOrRendererLeavesTheSavedIndexAlone) {
    engine::KeyValueStore::shared().setInt("Skin", 2);
    makeItem(0);
    GetItem* bare = GameObject::create("Bare")->addComponent<GetItem>();
    bare->m_RandomMaterial = {engine::Color::white()};
    step();
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("Skin"), 2);
}

// The playing speed is the clip's length divided by the wait: 3 s over a 2 s wait gives 1.5, over
// 6 s it gives 0.5.
TEST_F(Goods, TheStartAnimationLastsTheLoadingWait) {
    GameObject* item = GameObject::create("SendItem1");
    auto* animator = item->addComponent<engine::Animator>();
    std::string problem;
    ASSERT_TRUE(animator->loadJson(R"({"clips": [
        {"name": "Idle", "loop": true, "length": 1, "tracks": []},
        {"name": "Start", "length": 3, "tracks": []}],
        "triggers": {"idle": "Idle", "start": "Start"}})",
                                   problem))
        << problem;
    auto* avatar = item->addComponent<AnimatorController>();
    auto* goods = item->addComponent<GetItem>();
    goods->m_Avatar = avatar;
    step();
    EXPECT_EQ(avatar->m_Animator, animator);
    ASSERT_NE(animator->currentClip(), nullptr);
    EXPECT_EQ(animator->currentClip()->name, "Idle");

    struct Case {
        float sendGoodsTime;
        float speed;
    };
    for (Case c : {Case{2.0f, 1.5f}, Case{3.0f, 1.0f}, Case{6.0f, 0.5f}}) {
        // Captured by value because the function stays set after this loop iteration's c is gone.
        AnimatorController::s_SendGoodsTime = [c] { return c.sendGoodsTime; };
        goods->ActiveStart();
        EXPECT_EQ(animator->currentClip()->name, "Start");
        EXPECT_FLOAT_EQ(animator->speed, c.speed) << c.sendGoodsTime;
        // Going back to idle also restores speed 1; otherwise the idle loop would run at the start
        // clip's rate.
        goods->OnInit();
        EXPECT_EQ(animator->currentClip()->name, "Idle");
        EXPECT_EQ(animator->speed, 1.0f);
    }
    // Without the driving mode's tuning: its default wait of 2 s.
    AnimatorController::s_SendGoodsTime = nullptr;
    goods->ActiveStart();
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    // Played through at that speed, the 3 s clip ends with the 2 s wait.
    for (int i = 0; i < 99; ++i) {
        step(0.02f);
    }
    // 99 steps make 1.98 s, or 2.97 s of the clip at speed 1.5, so it is still playing. The longer
    // last step brings it to 2.01 s, or 3.015 s of the clip, just past its end.
    EXPECT_TRUE(animator->isPlaying());
    step(0.03f);
    EXPECT_FALSE(animator->isPlaying());
}

// Two links can be absent: the item's avatar, and the animator on the avatar's object. The calls
// must do nothing in either case.
TEST_F(Goods, AnItemWithoutAnAvatarIgnoresTheAnimationCalls) {
    GetItem* goods = GameObject::create("Pickup")->addComponent<GetItem>();
    goods->OnInit();
    goods->ActiveStart();
    auto* avatar = GameObject::create("Avatar")->addComponent<AnimatorController>();
    avatar->ActiveIdle();
    avatar->ActiveStart();
    EXPECT_EQ(avatar->m_Animator, nullptr);
}

} // namespace
} // namespace roadlet
