/*
 * Pins down when the engine calls component hooks, and how objects, handles, messages, prefabs and
 * posted work behave around them. Recorder components write the hooks they receive into the
 * fixture's log, and the tests compare it, often filtered by only(), with an expected order. The
 * first suite is driven by a table whose rows build objects, run frames and return the filtered
 * log; the second uses plain tests on the same fixture. Destruction takes effect at the end of a
 * frame, so a raw pointer to a destroyed object must not be used after the next step.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"

#include <thread>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;
using roadlet::testing::only;
using roadlet::testing::Recorder;
using Hooks = std::vector<std::string>;

namespace {

// The function gets the fixture's log by reference because the recorders keep writing to it while
// the frames run; the filtered copy it returns is what gets compared.
struct LifecycleCase {
    const char* what;
    // Builds the situation and runs frames; returns the hooks seen, filtered as the case says.
    std::function<Hooks(Hooks&)> run;
    Hooks expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifecycleCase. A failing case then shows its description instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* out) {
    *out << c.what;
}

class Lifecycle : public EngineFixture, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(Lifecycle, HooksRunInOrder) {
    Hooks seen = GetParam().run(log);
    EXPECT_EQ(seen, GetParam().expected);
}

// The length matters to the first case, which expects exactly one FixedUpdate in each of its two
// frames. Another length could change how many fixed updates fall into a frame.
void frame() {
    Engine::current().step(1.0f / 45.0f);
}

// Expected entries read "label.Hook". The label is the object's name unless addComponent got one
// of its own, so a recorder labelled "first" on object "a" logs "first.Start". The "--" entries
// are pushed by the cases to mark a moment, and a case that uses them must also list "--" in its
// filter to keep them.
const LifecycleCase kCases[] = {
    {"created active: awake and enable at once, start before the first update",
     [](Hooks& log) {
         GameObject* a = GameObject::create("a");
         a->addComponent<Recorder>(&log);
         // Separates what ran inside addComponent from what the frames ran: Awake and OnEnable
         // must already be in the log here.
         log.push_back("--");
         frame();
         frame();
         return only(log, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "--"});
     },
     {"a.Awake", "a.OnEnable", "--", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate",
      "a.Update", "a.LateUpdate"}},
    {"created inactive: nothing until activated, parent before child",
     [](Hooks& log) {
         GameObject* parent = GameObject::create("parent");
         // Has to come before the recorders are added, because on an active object addComponent
         // would run Awake at once, ahead of the marker.
         parent->setActive(false);
         parent->addComponent<Recorder>(&log);
         GameObject* child = GameObject::create("child", &parent->transform());
         child->addComponent<Recorder>(&log);
         // A whole frame passes while both objects are inactive; the expected list starts with
         // "--", so it must log nothing.
         frame();
         log.push_back("--");
         // Wakes the tree inside the call: the parent gets Awake and OnEnable before the child
         // gets either. In the frame that follows, both Starts come before the first Update.
         parent->setActive(true);
         frame();
         return only(log, {"Awake", "OnEnable", "Start", "Update", "--"});
     },
     {"--", "parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable", "parent.Start", "child.Start",
      "parent.Update", "child.Update"}},
    {"an inactive child stays asleep when its parent wakes",
     [](Hooks& log) {
         GameObject* parent = GameObject::create("parent");
         parent->setActive(false);
         GameObject* child = GameObject::create("child", &parent->transform());
         // Switches off the child's own flag, which is separate from the parent's. Activating the
         // parent must therefore leave the child without an Awake.
         child->setActive(false);
         child->addComponent<Recorder>(&log);
         parent->setActive(true);
         frame();
         log.push_back("--");
         child->setActive(true);
         frame();
         return only(log, {"Awake", "OnEnable", "Start", "--"});
     },
     {"--", "child.Awake", "child.OnEnable", "child.Start"}},
    {"disabled mid-frame by an earlier component: no more updates, start waits for the enable",
     [](Hooks& log) {
         // Creation order decides the outcome: "first" updates before "second", so it can disable
         // it before its turn in the same frame.
         GameObject* a = GameObject::create("a");
         auto* first = a->addComponent<Recorder>(&log, "first");
         GameObject* b = GameObject::create("b");
         auto* second = b->addComponent<Recorder>(&log, "second");
         // Both Starts have run by the first Update, so "second" is already started when it is
         // disabled and logs no further Start later. In the second frame the hook disables it
         // again, which adds no second OnDisable.
         first->onHook = [second](Recorder&, const std::string& hook) {
             if (hook == "Update") {
                 second->setEnabled(false);
             }
         };
         frame();
         frame();
         log.push_back("--");
         // Without this, the next Update of "first" would disable "second" again, and the expected
         // second.Update would be missing.
         first->onHook = nullptr;
         second->setEnabled(true);
         frame();
         return only(log, {"Start", "Update", "OnEnable", "OnDisable", "--"});
     },
     {"first.OnEnable", "second.OnEnable", "first.Start", "second.Start", "first.Update", "second.OnDisable",
      "first.Update", "--", "second.OnEnable", "first.Update", "second.Update"}},
    {"destroyed while the frame iterates: no more hooks, teardown at the end of the frame",
     [](Hooks& log) {
         GameObject* a = GameObject::create("a");
         auto* killer = a->addComponent<Recorder>(&log, "killer");
         GameObject* b = GameObject::create("b");
         b->addComponent<Recorder>(&log, "victim");
         GameObject* c = GameObject::create("c", &b->transform());
         c->addComponent<Recorder>(&log, "child");
         killer->onHook = [b](Recorder& self, const std::string& hook) {
             if (hook == "Update") {
                 // Only requests the destruction. The victim and its child get no Update or
                 // LateUpdate in this frame, while the killer still finishes its own. The teardown
                 // follows, with OnDisable for both before OnDestroy for either.
                 GameObject::destroy(b);
                 // Makes the request a single one: by the next frame b no longer exists, and the
                 // captured pointer would be stale.
                 self.onHook = nullptr;
             }
         };
         frame();
         log.push_back("--");
         frame();
         return only(log, {"Update", "LateUpdate", "OnDisable", "OnDestroy", "--"});
     },
     {"killer.Update", "killer.LateUpdate", "victim.OnDisable", "child.OnDisable", "victim.OnDestroy",
      "child.OnDestroy", "--", "killer.Update", "killer.LateUpdate"}},
    {"a scene unloaded tears its objects down",
     [](Hooks& log) {
         // The builder runs when the scene is loaded, not here, so it captures the log by
         // reference; the log belongs to the fixture and outlives the frames run below.
         SceneManager::registerScene(
             "Level", [&log](Scene&) { GameObject::create("level")->addComponent<Recorder>(&log); });
         SceneManager::loadScene("Level", LoadSceneMode::Additive);
         frame();
         frame();
         // Comes before the unload call, so the case fixes that teardown is done by the end of the
         // next frame, but not whether it happens in the call or in the frame.
         log.push_back("--");
         SceneManager::unloadSceneAsync("Level");
         frame();
         return only(log, {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy", "--"});
     },
     {"level.Awake", "level.OnEnable", "level.Start", "--", "level.OnDisable", "level.OnDestroy"}},
    {"deactivated and reactivated: disable and enable again, start only once",
     [](Hooks& log) {
         GameObject* a = GameObject::create("a");
         a->addComponent<Recorder>(&log);
         frame();
         a->setActive(false);
         // The object is inactive for this frame, which is why the expected list holds two Updates
         // for three frames.
         frame();
         a->setActive(true);
         frame();
         return only(log, {"Awake", "OnEnable", "OnDisable", "Start", "Update"});
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}},
    {"an object made during an update starts on the next frame",
     [](Hooks& log) {
         GameObject* a = GameObject::create("a");
         auto* maker = a->addComponent<Recorder>(&log, "maker");
         maker->onHook = [&log](Recorder& self, const std::string& hook) {
             if (hook == "Update") {
                 // The object is active, so Awake runs inside this call and is logged right after
                 // maker.Update. Its Start waits for the next frame, where it comes before any
                 // Update.
                 GameObject::create("made")->addComponent<Recorder>(&log, "made");
                 // Otherwise the second frame would make another object and log a second
                 // made.Awake.
                 self.onHook = nullptr;
             }
         };
         frame();
         log.push_back("--");
         frame();
         return only(log, {"Awake", "Start", "Update", "--"});
     },
     {"maker.Awake", "maker.Start", "maker.Update", "made.Awake", "--", "made.Start", "maker.Update",
      "made.Update"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases));

class GameObjects : public EngineFixture {};

// Builds Root > Panel > Button and Hidden, with Hidden inactive, so that lookups which skip
// inactive objects can be told from those which see them.
TEST_F(GameObjects, HierarchyFindingAndComponents) {
    GameObject* root = GameObject::create("Root");
    GameObject* panel = GameObject::create("Panel", &root->transform());
    GameObject* button = GameObject::create("Button", &panel->transform());
    GameObject* hidden = GameObject::create("Hidden", &panel->transform());
    hidden->setActive(false);
    auto* recorder = button->addComponent<Recorder>(&log);
    hidden->addComponent<Recorder>(&log, "hidden");

    EXPECT_EQ(root->transform().find("Panel/Button"), &button->transform());
    EXPECT_EQ(root->transform().find("Panel/Nope"), nullptr);
    // Searches all levels by name and finds the inactive object too, unlike GameObject::find
    // below.
    EXPECT_EQ(root->transform().findDeep("Hidden"), &hidden->transform());
    EXPECT_EQ(GameObject::find("Button"), button);
    EXPECT_EQ(GameObject::find("Root/Panel/Button"), button);
    EXPECT_EQ(GameObject::find("Hidden"), nullptr) << "find sees active objects only";
    EXPECT_EQ(root->getComponentInChildren<Recorder>(), recorder);
    std::vector<Recorder*> all;
    // The flag includes inactive objects: one recorder on Button and one on Hidden make two.
    root->getComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    // The search starts at the object itself, so Button's own Transform is found before Panel's.
    EXPECT_EQ(button->getComponentInParent<Transform>(), &button->transform());
    EXPECT_EQ(hidden->transform().siblingIndex(), 1);
    // Moves Hidden from index 1 to 0, which pushes Button from 0 to 1.
    hidden->transform().setAsFirstSibling();
    EXPECT_EQ(panel->transform().child(0), &hidden->transform());
    EXPECT_EQ(button->transform().siblingIndex(), 1);
    EXPECT_TRUE(button->transform().isChildOf(&root->transform()));
    EXPECT_EQ(button->scene(), root->scene());
}

// Destruction comes in two stages: the request leaves the object usable for the rest of the frame,
// and the step then frees it. Handles to the object and to its component both turn false, while
// the raw pointer cannot tell and must not be used from then on.
TEST_F(GameObjects, HandlesNoticeDestruction) {
    GameObject* a = GameObject::create("a");
    Handle<GameObject> handle = a;
    Handle<Recorder> component = a->addComponent<Recorder>(&log);
    GameObject::destroy(a);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_TRUE(a->destroyRequested());
    step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_TRUE(handle.dangling());
    EXPECT_EQ(Engine::current().objectCount(), 0u);
}

// The 0.5 s delay has 0.4 s used up before time is stopped. The 50 frozen steps would add 1 s if
// unscaled time counted, and the object would be gone. The last 6 steps add 0.12 s, which makes
// 0.52 s and passes the limit.
TEST_F(GameObjects, DelayedDestructionUsesScaledTime) {
    GameObject* a = GameObject::create("a");
    Handle<GameObject> handle = a;
    GameObject::destroy(a, 0.5f);
    steps(20, 0.02f); // 0.4 s
    EXPECT_TRUE(handle);
    Time::setTimeScale(0.0f);
    steps(50, 0.02f);
    EXPECT_TRUE(handle);
    Time::setTimeScale(1.0f);
    steps(6, 0.02f);
    EXPECT_FALSE(handle);
}

TEST_F(GameObjects, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = GameObject::create("a");
    auto* recorder = a->addComponent<Recorder>(&log);
    GameObject::destroy(recorder);
    GameObject::destroy(&a->transform()); // refused with a log line
    step();
    // Asks the object again, since the recorder pointer is stale after the step.
    EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(only(log, {"OnDisable", "OnDestroy"}), (Hooks{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(Engine::current().objectCount(), 1u);
}

TEST_F(GameObjects, MessagesReachComponentsAndActiveChildren) {
    GameObject* root = GameObject::create("root");
    root->addComponent<Recorder>(&log);
    GameObject* child = GameObject::create("child", &root->transform());
    child->addComponent<Recorder>(&log);
    GameObject* off = GameObject::create("off", &root->transform());
    off->addComponent<Recorder>(&log);
    off->setActive(false);
    // Drops the hooks logged while the objects were set up, so that the comparison sees the
    // messages alone.
    log.clear();
    EXPECT_TRUE(root->sendMessage("Ping"));
    EXPECT_EQ(log, (Hooks{"root.Message:Ping"}));
    log.clear();
    // Reaches the root and its active child but not "off". A message named like a hook is still
    // logged as a message, so the two cannot be confused.
    root->broadcastMessage("Start");
    EXPECT_EQ(log, (Hooks{"root.Message:Start", "child.Message:Start"}));
    GameObject* silent = GameObject::create("silent");
    EXPECT_FALSE(silent->broadcastMessage("Start")) << "receivers are optional";
}

// The builder sets the value after addComponent has returned, yet Awake must see 7. This works
// because a prefab holds Awake back until its builder is done; on a plain active object Awake
// would run inside addComponent and see 0. A result of -1 would mean that Awake never ran.
TEST_F(GameObjects, PrefabsBuildCompleteObjectsBeforeAwake) {
    struct Configured : Component {
        int value = 0;
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    Prefab prefab{"Car", false, true, [](GameObject& root) {
                      root.addComponent<Configured>()->value = 7;
                      GameObject::create("Wheel", &root.transform());
                  }};
    GameObject* a = prefab.instantiate();
    GameObject* b = prefab.instantiate(&a->transform());
    EXPECT_EQ(a->name(), "Car");
    EXPECT_EQ(a->getComponent<Configured>()->seenAtAwake, 7);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_NE(a->transform().find("Wheel"), nullptr);
    // Here the first flag asks for a RectTransform and the second for an inactive object; a null
    // builder is accepted.
    Prefab sleeping{"Idle", true, false, nullptr};
    GameObject* idle = sleeping.instantiate();
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_NE(idle->rectTransform(), nullptr);
}

TEST_F(GameObjects, PauseAndQuitReachActiveComponents) {
    GameObject::create("on")->addComponent<Recorder>(&log);
    GameObject* off = GameObject::create("off");
    off->addComponent<Recorder>(&log);
    off->setActive(false);
    log.clear();
    Engine::current().applicationPause(true);
    Engine::current().applicationPause(false);
    Engine::current().applicationQuit();
    EXPECT_EQ(log, (Hooks{"on.Pause", "on.Resume", "on.Quit"}));
}

TEST_F(GameObjects, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    int ran = 0;
    std::thread other([&] { Engine::current().postToMainThread([&] { ++ran; }); });
    // Joining first makes sure that the work has been posted, so the zero below shows that it
    // waits for a frame and not that the thread was slow.
    other.join();
    EXPECT_EQ(ran, 0);
    step();
    EXPECT_EQ(ran, 1);
}

} // namespace
