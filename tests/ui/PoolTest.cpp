/*
 * Exercises the object pools from registration through spawn, removal, reuse and trimming to
 * background preload. Tests register PoolDetail entries with PoolManager or a PoolContainer, take
 * objects with Pool::Spawn, give them back with Pool::Remove, and read the counts from
 * PoolController, whose books are shared by the process. Frames have to be stepped wherever the
 * result depends on time, on the engine's first start or on a destruction. The last two tests
 * check PoolDetail's value rules alone and need no running engine fixture.
 */
#include "ui/Pool.h"
#include "core/ProcessReset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "ui/PoolController.h"
#include "ui/PoolManager.h"
#include "ui/PoolabledObjcet.h"

#include "support/ProcessFixture.h"

#include <gtest/gtest.h>

using namespace roadlet;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A pooled piece that counts how often its start-up code runs.
struct Piece : engine::Component {
    // Counts the engine's first start and the "Start" messages together, since the message handler
    // calls Start(). An object used for the first time shows 1 after a frame, and each reuse with
    // sendMessage adds one.
    int starts = 0;
    void Start() override { ++starts; }
    bool OnMessage(std::string_view message) override {
        if (message == "Start") {
            Start();
            return true;
        }
        return false;
    }
};

engine::Prefab piecePrefab(const std::string& name, bool ui = false) {
    return {name, ui, true, [](GameObject& root) {
                root.addComponent<Piece>();
                // Scale 2 and, for UI objects, size 270 differ from plain defaults. That lets a
                // test tell a transform restored from the template from one that was merely reset.
                root.transform().setLocalScale({2, 2, 2});
                if (auto* r = root.rectTransform()) {
                    r->setSizeDelta({270, 270});
                }
            }};
}

PoolDetail detail(const std::string& id, int maxSize = 10, bool sendMessage = false) {
    PoolDetail d;
    // After the size limit come: preload off, preload count 0, 1.0 s between batches, 0 s before
    // the first, 1 object per batch, and the message flag. With preload off, registration itself
    // makes one idle object.
    d.SetData(id, piecePrefab(id, true), maxSize, false, 0, 1.0f, 0.0f, 1, sendMessage);
    return d;
}

class Pools : public roadlet::testing::ProcessFixture {
protected:
    void run(float seconds) {
        // Adding 0.1f repeatedly rounds, so one extra step is possible. Callers keep clear of the
        // exact limit, such as 3 s and 6 s around the 5 s rest.
        for (float t = 0; t < seconds; t += 0.1f) {
            step(0.1f);
        }
    }
    // Makes the parent for spawned objects on first use. After a test destroys it, m_Board must be
    // set to null, or the next call would return a dead object.
    GameObject* board() {
        if (m_Board == nullptr) {
            m_Board = GameObject::createUI("board");
            m_Board->rectTransform()->setSizeDelta({720, 1280});
        }
        return m_Board;
    }
    GameObject* m_Board = nullptr;
};

TEST_F(Pools, RegisteringWithoutPreloadMakesOneIdleObjectAtOnce) {
    PoolManager::Instance()->CreatePool({detail("composeElement")});
    EXPECT_EQ(PoolController::GetIdleNums("composeElement"), 1);
    EXPECT_EQ(PoolController::GetShownNums("composeElement"), 0);
    PoolManager* manager = PoolManager::Instance();
    ASSERT_NE(manager->uiPool, nullptr);
    // The pool parent is inactive, so whatever is stored under it is inactive in the hierarchy
    // too.
    EXPECT_FALSE(manager->uiPool->activeSelf());
    EXPECT_NE(manager->uiPool->getComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(manager->uiPool->getComponent<engine::CanvasScaler>()->referenceResolution,
              engine::Vector2(720, 1280));
    EXPECT_EQ(manager->gameObject()->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Pools, SpawnPlacesTheObjectWithItsOriginalTransform) {
    PoolManager::Instance()->CreatePool({detail("composeElement")});
    GameObject* car = Pool::Spawn("composeElement", &board()->transform());
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(car->transform().parent(), &board()->transform());
    EXPECT_EQ(car->getComponent<Piece>()->starts, 0) << "starts at the next frame";
    // Scale, size and position are all changed before the return, so the checks after the next
    // spawn prove that each of them is restored.
    car->transform().setLocalScale({0.2f, 0.2f, 1});
    car->rectTransform()->setSizeDelta({10, 10});
    car->rectTransform()->setAnchoredPosition({300, 300});
    Pool::Remove(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform().parent(), &PoolManager::Instance()->uiPool->transform());
    GameObject* again = Pool::Spawn("composeElement", &board()->transform());
    EXPECT_EQ(again, car) << "the idle object is reused";
    EXPECT_EQ(again->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(again->rectTransform()->sizeDelta(), engine::Vector2(270, 270));
    EXPECT_EQ(again->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));

    GameObject* loose = Pool::Spawn("composeElement");
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(loose->activeInHierarchy()) << "without a parent it waits under the hidden pool parent";
    // Shown means handed out, not visible: the loose object counts although its parent is hidden.
    EXPECT_EQ(PoolController::GetShownNums("composeElement"), 2);
}

TEST_F(Pools, OversizedPoolsAreTrimmedOldestFirstAfterFiveSecondsOfRest) {
    PoolManager::Instance()->CreatePool({detail("gift_OneEle", 3)});
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 6; ++i) {
        spawned.push_back(Pool::Spawn("gift_OneEle", &board()->transform()));
    }
    EXPECT_EQ(PoolController::GetLoadedNums("gift_OneEle"), 6) << "no upper limit on objects in use";
    // The raw pointers dangle once trimming destroys their objects. A handle turns false instead
    // and can still be tested.
    std::vector<engine::Handle<GameObject>> handles(spawned.begin(), spawned.end());
    for (GameObject* g : spawned) {
        Pool::Remove(g);
    }
    // Returning objects marks the pools for a trimming pass; the flag is cleared once the pool is
    // back within its limit.
    EXPECT_TRUE(PoolController::m_IsDirty);
    run(3.0f);
    EXPECT_EQ(PoolController::GetIdleNums("gift_OneEle"), 6) << "rested less than 5 s";
    // Now about 6 s of rest, past the limit of 5. Six idle objects against a maximum of 3 means
    // three go: those at 0 to 2, which were returned first.
    run(3.0f);
    EXPECT_EQ(PoolController::GetIdleNums("gift_OneEle"), 3);
    EXPECT_FALSE(handles[0]) << "the oldest go first";
    EXPECT_FALSE(handles[2]);
    EXPECT_TRUE(handles[3]);
    EXPECT_TRUE(handles[5]);
    EXPECT_FALSE(PoolController::m_IsDirty);
}

TEST_F(Pools, ObjectsInUseAreNeverTrimmed) {
    PoolManager::Instance()->CreatePool({detail("UI_TIP", 1)});
    GameObject* a = Pool::Spawn("UI_TIP", &board()->transform());
    GameObject* b = Pool::Spawn("UI_TIP", &board()->transform());
    engine::Handle<GameObject> ha = a;
    Pool::Remove(b);
    run(7.0f);
    EXPECT_TRUE(ha);
    // Two were loaded against a limit of 1. The idle b is the one destroyed, and a stays because
    // it is in use.
    EXPECT_EQ(PoolController::GetLoadedNums("UI_TIP"), 1);
}

TEST_F(Pools, RemovingTwiceOnlyLogsTheSecondTime) {
    PoolManager::Instance()->CreatePool({detail("ableComposeAni")});
    GameObject* hint = Pool::Spawn("ableComposeAni", &board()->transform());
    Pool::Remove(hint);
    LogCapture log;
    Pool::Remove(hint);
    EXPECT_TRUE(log.contains("PoolabledObjcet ableComposeAni 不存在缓冲池显示列表中."));
    // A second entry for the same object would let two later spawns hand out one object to two
    // users.
    EXPECT_EQ(PoolController::GetIdleNums("ableComposeAni"), 1);
}

TEST_F(Pools, ReusedObjectsRunTheirStartAgainWhenTheDetailSaysSo) {
    PoolManager::Instance()->CreatePool({detail("UIJumpScorePrefab", 10, true), detail("plain", 10, false)});
    for (const char* id : {"UIJumpScorePrefab", "plain"}) {
        GameObject* g = Pool::Spawn(id, &board()->transform());
        step();
        EXPECT_EQ(g->getComponent<Piece>()->starts, 1) << id << ": the engine's first start only";
        Pool::Remove(g);
        // The pool's single object comes back each time, so g stays valid. For the id with
        // messages the count runs 1 from the engine, 2 here and 3 at the last spawn; the step
        // between adds nothing, as the engine starts a component once.
        Pool::Spawn(id, &board()->transform());
        step();
        Pool::Remove(g);
        Pool::Spawn(id, &board()->transform());
        EXPECT_EQ(g->getComponent<Piece>()->starts, std::string(id) == "plain" ? 1 : 3) << id;
    }
}

TEST_F(Pools, ChildrenOfAReusedObjectHearStartToo) {
    PoolDetail d;
    d.SetData("gift_Random",
              engine::Prefab{"gift_Random", true, true,
                             [](GameObject& root) {
                                 root.addComponent<Piece>();
                                 GameObject::createUI("Ribbon", &root.transform())->addComponent<Piece>();
                             }},
              true);
    PoolManager::Instance()->CreatePool({d});
    GameObject* gift = Pool::Spawn("gift_Random", &board()->transform());
    step();
    Pool::Remove(gift);
    Pool::Spawn("gift_Random", &board()->transform());
    Piece* ribbon = gift->transform().find("Ribbon")->gameObject()->getComponent<Piece>();
    // One from the engine's first start and one from the reuse message, for the root and the child
    // alike.
    EXPECT_EQ(gift->getComponent<Piece>()->starts, 2);
    EXPECT_EQ(ribbon->starts, 2) << "the child is active already when the reuse message goes out";
}

TEST_F(Pools, TheFirstRegistrationOfAnIdWins) {
    GameObject* holderA = GameObject::create("containerA");
    // Held inactive so that m_Items can be filled before the container registers. The order of the
    // setActive calls below then decides which one is first: A with 4, not B with 9.
    holderA->setActive(false);
    holderA->addComponent<PoolContainer>()->m_Items = {detail("composeEleAni", 4)};
    GameObject* holderB = GameObject::create("containerB");
    holderB->setActive(false);
    holderB->addComponent<PoolContainer>()->m_Items = {detail("composeEleAni", 9)};
    holderA->setActive(true);
    holderB->setActive(true);
    EXPECT_EQ(PoolController::detail("composeEleAni")->maxPoolSize(), 4);
    engine::Handle<GameObject> a = holderA;
    step();
    EXPECT_FALSE(a) << "a container removes itself once started";
}

TEST_F(Pools, UnknownIdsAndStrangersAreReported) {
    LogCapture log;
    EXPECT_EQ(Pool::Spawn("", &board()->transform()), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ID为空，无法生成缓冲池对象"));
    EXPECT_EQ(Pool::Spawn("nothing", &board()->transform()), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "不存在当前缓冲ID nothing"));
    // A failed spawn must not leave an object behind under the requested parent.
    EXPECT_EQ(board()->transform().childCount(), 0);
    Pool::Remove(nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "需要放入缓冲池中的gameobject是空对象"));
    GameObject* stranger = GameObject::create("stranger");
    engine::Handle<GameObject> h = stranger;
    Pool::Remove(stranger);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "GameObject stranger 不是缓冲池物体."));
    step();
    EXPECT_FALSE(h) << "destroyed instead";
}

TEST_F(Pools, BackgroundPreloadFillsThePoolInBatches) {
    PoolDetail d;
    // Six objects in batches of 2, the first after 0.5 s and the next ones 0.1 s apart. Unlike a
    // pool without preload, this one starts with no object at all.
    d.SetData("gift_Random", piecePrefab("gift_Random"), 10, true, 6, 0.1f, 0.5f, 2, false);
    PoolManager::Instance()->CreatePool({d});
    EXPECT_EQ(PoolController::GetLoadedNums("gift_Random"), 0);
    EXPECT_EQ(PoolController::m_PreloadList().size(), 1u);
    EXPECT_NE(GameObject::find("PoolManager/Preload:gift_Random"), nullptr);
    for (int i = 0; i < 20; ++i) {
        step(0.02f); // 0.4 s: still in the first delay
    }
    EXPECT_EQ(PoolController::GetLoadedNums("gift_Random"), 0);
    std::vector<int> counts;
    for (int i = 0; i < 60; ++i) {
        step(0.02f);
        counts.push_back(PoolController::GetLoadedNums("gift_Random"));
    }
    EXPECT_EQ(counts.back(), 6);
    // counts[5] is taken at about 0.4 + 6 * 0.02 = 0.52 s, when at most the first batch is due.
    // The loop runs on to 1.6 s, ample for all three.
    EXPECT_LT(counts[5], 6) << "spread over several frames";
    EXPECT_TRUE(PoolController::m_PreloadList().empty());
    EXPECT_EQ(GameObject::find("PoolManager/Preload:gift_Random"), nullptr);
}

TEST_F(Pools, AnObjectDestroyedByItsSceneLeavesTheBooksCleanly) {
    PoolManager::Instance()->CreatePool({detail("composeElement")});
    engine::Handle<GameObject> car = Pool::Spawn("composeElement", &board()->transform());
    GameObject::destroy(board());
    // The board is gone, so board() has to build a new one for the second spawn.
    m_Board = nullptr;
    step();
    EXPECT_FALSE(car);
    EXPECT_EQ(PoolController::GetShownNums("composeElement"), 0);
    GameObject* next = Pool::Spawn("composeElement", &board()->transform());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeInHierarchy());
    EXPECT_EQ(PoolController::GetShownNums("composeElement"), 1);
}

TEST(PoolDetails, SetDataClampsAndTheShortFormsUseDefaults) {
    PoolDetail d;
    // The limit -5 becomes 0, and the preload count of 20 is cut to that limit, also 0. The delay
    // of 30 and the batch of 50 are each capped at 10.
    d.SetData("x", piecePrefab("x"), -5, true, 20, 0.0f, 30.0f, 50, true);
    EXPECT_EQ(d.maxPoolSize(), 0);
    EXPECT_EQ(d.preloadNums(), 0);
    EXPECT_FLOAT_EQ(d.preloadDelay(), 10.0f);
    EXPECT_EQ(d.preloadOnce(), 10);
    EXPECT_FLOAT_EQ(d.preloadBetweenDelay(), 0.017f) << "0 or less means about a frame";
    // Reuses d on purpose: the short form has to overwrite the preload settings left by the call
    // above, not just the fields it is given.
    d.SetData("y", piecePrefab("y"), true);
    EXPECT_EQ(d.maxPoolSize(), 10);
    EXPECT_FALSE(d.usePreload());
    EXPECT_EQ(d.preloadNums(), 0);
    EXPECT_FLOAT_EQ(d.preloadDelay(), 0.03f);
    EXPECT_FLOAT_EQ(d.preloadBetweenDelay(), 1.0f);
    EXPECT_TRUE(d.sendMessage());
    d.SetData("z", piecePrefab("z"));
    EXPECT_FALSE(d.sendMessage());
}

TEST(PoolDetails, EditorChecksKeepCountAndSizeTogether) {
    PoolDetail before;
    before.SetData("a", piecePrefab("a"), 10, true, 5, 0.1f, 0.0f, 1, false);
    PoolDetail shrunk = before;
    shrunk.m_MaxPoolSize = 3;
    // The previous values show which field was edited, and the other one follows. Lowering the
    // limit to 3 pulls the count down from 5; raising the count to 15 below lifts the limit from
    // 10.
    shrunk.OnValidate(before);
    EXPECT_EQ(shrunk.m_PreloadNums, 3);
    PoolDetail grown = before;
    grown.m_PreloadNums = 15;
    grown.OnValidate(before);
    EXPECT_EQ(grown.m_MaxPoolSize, 15);
    PoolDetail off = before;
    off.m_UsePreload = false;
    off.OnValidate(before);
    EXPECT_EQ(off.m_PreloadNums, 0);
    PoolDetail renamed = before;
    renamed.m_Item = piecePrefab("composeElement");
    // Changing the template renames the entry after it, so the id "a" is replaced by the
    // template's name.
    renamed.OnValidate(before);
    EXPECT_EQ(renamed.m_ID, "composeElement");
}

} // namespace
