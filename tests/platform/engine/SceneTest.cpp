/*
 * Tests how scenes are loaded, activated and unloaded, and in what order their objects wake and
 * die. The fixture registers two scenes as builder functions whose objects carry recorders; these
 * append "object.hook" lines to a log that the tests filter by hook name. Requests made with
 * loadScene, loadSceneAsync and unloadSceneAsync take effect while a frame is stepped, so a test
 * asks, steps and then looks. loadSceneNow works at once but must be called between frames.
 */
#include "EngineFixture.h"

#include "engine/Scene.h"

#include <algorithm>

using namespace roadlet::engine;
using roadlet::testing::EngineFixture;
using roadlet::testing::only;
using roadlet::testing::Recorder;

namespace {

class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the registrations below need the engine it prepares.
        EngineFixture::SetUp();
        SceneManager::registerScene(
            "MenuScene", [this](Scene&) { GameObject::create("Menu")->addComponent<Recorder>(&log); });
        // Road is the root and Car its child, which gives the tests a parent and child order to
        // check. The last argument is the load time in seconds that the asynchronous load spreads
        // its progress over.
        SceneManager::registerScene(
            "RoadletScene",
            [this](Scene&) {
                GameObject* road = GameObject::create("Road");
                road->addComponent<Recorder>(&log);
                GameObject::create("Car", &road->transform())->addComponent<Recorder>(&log);
            },
            0.5f);
    }
};

TEST_F(Scenes, SingleLoadReplacesTheLoadedScenesAtTheEndOfTheFrame) {
    SceneManager::loadScene("MenuScene");
    // The request is just queued here; the count changes in the step below.
    EXPECT_EQ(SceneManager::sceneCount(), 0) << "nothing happens before the end of the frame";
    step();
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "MenuScene");
    EXPECT_NE(GameObject::find("Menu"), nullptr);
    SceneManager::loadScene("RoadletScene");
    step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "RoadletScene");
    EXPECT_EQ(GameObject::find("Menu"), nullptr);
    // The exact list also shows that loading the second scene destroyed none of its own new
    // objects.
    EXPECT_EQ(only(log, {"OnDestroy"}), std::vector<std::string>{"Menu.OnDestroy"});
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::loadScene("MenuScene");
    step();
    SceneManager::loadScene("RoadletScene", LoadSceneMode::Additive);
    step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::activeScene()->name(), "MenuScene");
    EXPECT_EQ(SceneManager::getSceneAt(1)->name(), "RoadletScene");
    // The builder names no scene and MenuScene is still the active one, so objects made by a
    // builder go into the scene being loaded and not into the active one.
    EXPECT_EQ(GameObject::find("Road")->scene()->name(), "RoadletScene");
    EXPECT_EQ(GameObject::find("Car")->scene()->name(), "RoadletScene");
    EXPECT_TRUE(SceneManager::setActiveScene(SceneManager::getSceneByName("RoadletScene")));
    GameObject* made = GameObject::create("made");
    EXPECT_EQ(made->scene()->name(), "RoadletScene") << "new objects go into the active scene";
}

TEST_F(Scenes, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::loadScene("MenuScene");
    step();
    std::shared_ptr<AsyncOperation> op =
        SceneManager::loadSceneAsync("RoadletScene", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Must be set before the first step that could finish the load; otherwise the scene would wake
    // by itself.
    op->setAllowSceneActivation(false);
    int completions = 0;
    // Completion is announced with the progress already at exactly 1, so a callback may rely on
    // the final value.
    op->onCompleted([&](AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(done.progress(), 1.0f);
    });
    std::vector<float> progress;
    // 60 x 0.02 = 1.2 s, more than twice the 0.5 s load time, so the load has long finished and
    // just the missing permission holds it at 0.9.
    for (int i = 0; i < 60; ++i) {
        step(0.02f);
        progress.push_back(op->progress());
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        EXPECT_LE(progress[i], 0.9f);
    }
    // Index 5 is the sixth step, 0.12 s into a 0.5 s load, so progress must still be on its way.
    EXPECT_LT(progress[5], 0.9f) << "progress rises over the scene's load time";
    EXPECT_EQ(only(log, {"Awake"}), std::vector<std::string>{"Menu.Awake"}) << "built but asleep";
    // Until activation the new objects cannot be found by name and the scene is not counted, so
    // other code cannot run into a half-loaded scene.
    EXPECT_EQ(GameObject::find("Road"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    op->setAllowSceneActivation(true);
    step(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    // A single step after permission wakes the scene, the parent ahead of its child.
    EXPECT_EQ(only(log, {"Awake"}), (std::vector<std::string>{"Menu.Awake", "Road.Awake", "Car.Awake"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    int late = 0;
    op->onCompleted([&](AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(Scenes, UnloadAndObjectsThatSurviveSceneLoads) {
    SceneManager::loadScene("MenuScene");
    step();
    GameObject* ads = GameObject::create("TarvoAds");
    ads->addComponent<Recorder>(&log);
    // Has to come before the load that replaces MenuScene, because the object was created in that
    // scene and would go with it.
    GameObject::dontDestroyOnLoad(ads);
    SceneManager::loadScene("RoadletScene");
    step();
    EXPECT_EQ(GameObject::find("TarvoAds"), ads);
    auto op = SceneManager::unloadSceneAsync("RoadletScene");
    ASSERT_TRUE(op);
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::find("Road"), nullptr);
    EXPECT_EQ(GameObject::find("TarvoAds"), ads);
    // The surviving object is still there, so the place it lives in is not counted as a scene.
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(Scenes, ARootThatLeavesTheSceneAsItWakesDoesNotKeepTheOthersAsleep) {
    // The settings object comes first and moves itself out to survive scene loads when it wakes.
    class Survivor : public Component {
    public:
        // Takes the object out of the list of scene roots while that list is being woken. A plain
        // index loop over the live list would then skip the next root, LoadingScreen.
        void Awake() override { GameObject::dontDestroyOnLoad(gameObject()); }
    };
    SceneManager::registerScene("StartScene", [this](Scene&) {
        GameObject::create("Settings")->addComponent<Survivor>();
        GameObject::create("LoadingScreen")->addComponent<Recorder>(&log);
        GameObject::create("Version")->addComponent<Recorder>(&log);
    });
    ASSERT_TRUE(SceneManager::loadSceneNow("StartScene"));
    EXPECT_EQ(only(log, {"Awake"}), (std::vector<std::string>{"LoadingScreen.Awake", "Version.Awake"}));
    // Its hooks are not recorded, so it is checked by where it ended up.
    EXPECT_NE(GameObject::find("Settings"), nullptr);
    EXPECT_EQ(GameObject::find("Settings")->scene()->name(), "DontDestroyOnLoad");
}

TEST_F(Scenes, DestructionAskedForDuringAnUnloadIsCarriedOutOnce) {
    SceneManager::loadScene("RoadletScene", LoadSceneMode::Additive);
    step();
    GameObject* car = GameObject::find("Car");
    ASSERT_NE(car, nullptr);
    // While the scene goes, the road's teardown asks for another object of the same scene to go.
    GameObject* sign = GameObject::create("Sign");
    SceneManager::moveGameObjectToScene(sign, car->scene());
    sign->addComponent<Recorder>(&log);
    sign->transform().setSiblingIndex(0); // torn down after the road
    // A handle instead of a raw pointer, captured by value, because the sign may already be gone
    // when the hook asks for it.
    Handle<GameObject> handle = sign;
    // The road's OnDestroy runs in the middle of the unload, so its request hits an object that
    // the same unload is about to take down.
    GameObject::find("Road")->getComponent<Recorder>()->onHook = [handle](Recorder&,
                                                                          const std::string& hook) {
        if (hook == "OnDestroy") {
            GameObject::destroy(handle.get());
        }
    };
    SceneManager::unloadSceneAsync("RoadletScene");
    step();
    // Extra frames give a second, queued destruction the chance to show itself in the log.
    steps(2);
    auto destroyed = only(log, {"OnDestroy"});
    // Sorted because the order is not what is tested; a repeated destruction would still show as a
    // fourth entry.
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Car.OnDestroy", "Road.OnDestroy", "Sign.OnDestroy"}));
}

TEST_F(Scenes, TheFirstSceneLoadsAtOnceBetweenFrames) {
    ASSERT_TRUE(SceneManager::loadSceneNow("MenuScene"));
    // Awake and OnEnable have run; the first frame starts it.
    EXPECT_EQ(log, (std::vector<std::string>{"Menu.Awake", "Menu.OnEnable"}));
    EXPECT_EQ(SceneManager::activeScene()->name(), "MenuScene");
    step();
    EXPECT_EQ(only(log, {"Start"}), std::vector<std::string>{"Menu.Start"});

    // Inside a frame it would pull the world out from under the running hooks: refused.
    LogCapture capture;
    // Starts as true so that the check below fails if the hook does not run at all, and not just
    // if the load is accepted.
    bool loadedInFrame = true;
    GameObject::find("Menu")->getComponent<Recorder>()->onHook = [&](Recorder&, const std::string& hook) {
        if (hook == "Update") {
            loadedInFrame = SceneManager::loadSceneNow("RoadletScene");
        }
    };
    step();
    EXPECT_FALSE(loadedInFrame);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "while a frame runs"));
    EXPECT_EQ(SceneManager::activeScene()->name(), "MenuScene");
    // Called between frames again, so this refusal is due to the unknown name.
    EXPECT_FALSE(SceneManager::loadSceneNow("Nowhere"));
    EXPECT_EQ(SceneManager::sceneNamesInBuildSettings(),
              (std::vector<std::string>{"MenuScene", "RoadletScene"}));
}

TEST_F(Scenes, UnknownScenesAreLoggedNotLoaded) {
    LogCapture capture;
    SceneManager::loadScene("Nowhere");
    EXPECT_EQ(SceneManager::loadSceneAsync("Nowhere"), nullptr);
    // The asynchronous calls report an unknown name with a null operation, so callers must check
    // the pointer before using it.
    EXPECT_EQ(SceneManager::unloadSceneAsync("Nowhere"), nullptr);
    step();
    EXPECT_TRUE(capture.contains(LogLevel::Error, "\"Nowhere\""));
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    // These are the two scenes registered in SetUp; a failed request adds nothing to the list.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

} // namespace
