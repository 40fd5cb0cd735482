/*
 * Exercises the component framework: lookup by class, singletons found or made on demand, named
 * nodes, stored values, and loading one scene from another. Most tests build objects, step the
 * engine and then look at the registries, the scene list or the captured log. Registries,
 * singletons and settings belong to the process, so the order of set-up matters, and objects whose
 * fields must be in place when they wake are kept inactive until then. Log texts are matched
 * literally, class and object names included.
 */
#include "core/MApp.h"
#include "core/MG.h"
#include "core/MSceneLoad.h"
#include "core/MSceneManager.h"
#include "core/MSingleton.h"
#include "core/ProcessReset.h"
#include "core/VexilNode.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include "support/ProcessFixture.h"

#include <gtest/gtest.h>

using namespace roadlet;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace roadlet {
// Game-style managers for the tests (named like the game's, since names show in the logs).
class Manager_Level : public MSingletonComponent<Manager_Level> {
public:
    int awakeSingletonMessages = 0;
    bool OnMessage(std::string_view message) override {
        // Adds 1 for the matching message and 0 for any other, so a test can tell how often the
        // message was sent.
        awakeSingletonMessages += message == "AwakeSingleton";
        return true;
    }
};
class Manager_Touch : public MSingletonComponent<Manager_Touch> {};
class UIPanelContainer : public UISingletonComponent<UIPanelContainer> {
public:
    bool OnMessage(std::string_view message) override { return message == "AwakeUISingleton"; }
};
class UIGas : public UIVexilNode<UIGas> {};
class UIStorage : public VexilNode<UIStorage> {};
class Forgetful : public MComponent {
public:
    void Awake() override {} // forgets to call the base
};
} // namespace roadlet

namespace {

class Framework : public roadlet::testing::ProcessFixture {};

TEST_F(Framework, TheRegistryFindsAComponentByItsClassAndItsBases) {
    auto* level = GameObject::create("levels")->addComponent<Manager_Level>();
    EXPECT_EQ(MComponent::FindObjectOfType<Manager_Level>(), level);
    // A component is also listed under its singleton base, so a search by that base finds the same
    // object.
    EXPECT_EQ(MComponent::FindObjectOfType<MSingletonComponent<Manager_Level>>(), level);
    EXPECT_EQ(MComponent::FindObjectOfType<MComponent>(), nullptr) << "the base itself is not indexed";
    EXPECT_EQ(MComponent::FindObjectOfType<Manager_Touch>(), nullptr);
    EXPECT_EQ(MComponent::FindObjectsNumOfType<Manager_Level>(), 1u);
    EXPECT_EQ(MComponent::FindObjectsOfType(typeid(Manager_Level)).size(), 1u);
    EXPECT_TRUE(UIComponent::FindObjectsOfType<Manager_Level>().empty()) << "the UI index is separate";
    GameObject::destroy(level->gameObject());
    // The registry is looked at only after a step, once the destruction has been carried out.
    step();
    EXPECT_TRUE(MComponent::FindObjectsOfType<Manager_Level>().empty());
}

TEST_F(Framework, ASecondSingletonLogsAndTheFirstStays) {
    LogCapture log;
    auto* first = GameObject::create("first")->addComponent<Manager_Level>();
    auto* second = GameObject::create("second")->addComponent<Manager_Level>();
    EXPECT_EQ(Manager_Level::Instance(), first);
    EXPECT_TRUE(log.contains(LogLevel::Error, "多于一个被实例化 SingletonComponent Manager_Level"));
    // Only the sum is checked: the message goes out once for the class, not once for each
    // component.
    EXPECT_EQ(first->awakeSingletonMessages + second->awakeSingletonMessages, 1) << "sent once per class";
    GameObject::destroy(first->gameObject());
    step();
    // With the first one gone Instance does not make a new object but takes the survivor. Without
    // that lookup the class would end up with two managers again.
    EXPECT_EQ(Manager_Level::Instance(), second) << "found through the registry";
}

TEST_F(Framework, AnAbsentManagerIsMadeOnFirstUse) {
    Manager_Touch* touch = Manager_Touch::Instance();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->name(), "Manager_Touch");
    EXPECT_EQ(Manager_Touch::Instance(), touch);
    // One object in the engine proves that the second call to Instance returned the first object
    // instead of making another.
    EXPECT_EQ(engine::Engine::current().objectCount(), 1u);
}

TEST_F(Framework, DoesInstanceExistCreatesNothing) {
    LogCapture log;
    EXPECT_FALSE(Manager_Touch::DoesInstanceExist());
    // Merely asking logs an error when there is none, so this is not a silent test.
    EXPECT_TRUE(log.contains(LogLevel::Error, "在场景中没有发现 Manager_Touch 组件实例"));
    EXPECT_EQ(engine::Engine::current().objectCount(), 0u);
}

TEST_F(Framework, TemplatesActivationAndUiTwins) {
    LogCapture log;
    // A template with nothing to build it, so the object it yields lacks the component.
    engine::Prefab withoutIt{"Empty", false, true, nullptr};
    Manager_Touch::AutoCreate(&withoutIt);
    // After the failed AutoCreate, Instance gives null here, unlike a first use with no template,
    // which makes the manager.
    EXPECT_EQ(Manager_Touch::Instance(), nullptr);
    EXPECT_TRUE(log.contains("预制体 Empty 上并没有挂载Manager_Touch组件"));
    Manager_Touch::AutoCreate(nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "并没有挂载预制体Manager_Touch"));

    GameObject* sleeping = GameObject::create("sleeping");
    sleeping->addComponent<Manager_Level>();
    sleeping->setActive(false);
    step();
    resetProcessState(); // start clean: the sleeping one was never awake in this engine
    GameObject* holder = GameObject::create("holder");
    GameObject* asleep = GameObject::create("asleep", &holder->transform());
    // Put to sleep before the component is added, so that its Awake has not run when
    // ActivateInstance looks for it. The holder stays active, since a child of an inactive parent
    // would not wake.
    asleep->setActive(false);
    asleep->addComponent<Manager_Level>();
    // Has to find a component on an inactive object, wake that object, and return the same
    // component instead of making another.
    Manager_Level* woken = Manager_Level::ActivateInstance();
    EXPECT_TRUE(asleep->activeSelf());
    EXPECT_EQ(woken, asleep->getComponent<Manager_Level>());

    UIPanelContainer* container = UIPanelContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->gameObject()->rectTransform(), nullptr) << "UI singletons are UI objects";
    EXPECT_EQ(UIComponent::FindObjectOfType<UIPanelContainer>(), container);
    EXPECT_EQ(UISingleton<UIPanelContainer>::GetSingleton(true, false, true), container);
}

TEST_F(Framework, ForgettingTheBaseAwakeIsReportedAtDestruction) {
    LogCapture log;
    GameObject::create("x")->addComponent<Forgetful>();
    // The reset destroys the object, and that is when the missing base call shows. The two False
    // in the text say that the component was neither registered nor unregistered.
    resetProcessState();
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "MComponent: OnDestroy() 没有正确调用. Object: x 注册:False 注销:False"));
}

TEST_F(Framework, NamedNodesAreFoundByClassAndName) {
    LogCapture log;
    auto* gasA = GameObject::createUI("gasA")->addComponent<UIGas>();
    auto* gasB = GameObject::createUI("gasB")->addComponent<UIGas>();
    EXPECT_EQ(VexilNodeBase::Find<UIGas>("gasB"), gasB);
    EXPECT_EQ(VexilNodeBase::Find<UIGas>("nope"), nullptr);
    // The nodes come back in the order in which they were made.
    EXPECT_EQ(VexilNodeBase::FindClass<UIGas>(), (std::vector<UIGas*>{gasA, gasB}));
    EXPECT_TRUE(VexilNodeBase::FindClass<UIStorage>().empty());
    EXPECT_EQ(gasA->m_State, VexilNodeBase::ui);
    EXPECT_NE(gasA->rectTransform, nullptr);
    // The first call adds the group to the object, so the pointer can be compared with what a
    // second call gives.
    engine::CanvasGroup* group = gasA->InitCanvasGroup();
    EXPECT_EQ(gasA->InitCanvasGroup(), group) << "takes the existing group the second time";
    EXPECT_EQ(UIGas::Instance(), gasA);
    UIStorage* storage = UIStorage::Instance();
    EXPECT_EQ(storage->name(), "UIStorage");

    // Remove: pooled nodes go back to their pool, others are destroyed.
    std::vector<GameObject*> returned;
    // The hook keeps a reference to the local vector, which is why it is cleared at the end of the
    // test: left in place, it would point to a vector that no longer exists.
    VexilNodeBase::s_ReturnToPool = [&](GameObject* object) { returned.push_back(object); };
    // Adds the pool flag and keeps the ui flag already set. The flag alone decides what Remove
    // does: gasB goes to the hook and stays findable, while gasA is destroyed and drops out of the
    // list.
    gasB->m_State |= VexilNodeBase::pool;
    gasB->Remove();
    gasA->Remove();
    step();
    EXPECT_EQ(returned, std::vector<GameObject*>{gasB->gameObject()});
    EXPECT_EQ(VexilNodeBase::FindClass<UIGas>(), std::vector<UIGas*>{gasB});
    VexilNodeBase::s_ReturnToPool = nullptr;
}

TEST_F(Framework, MAppAppliesItsSettings) {
    GameObject* object = GameObject::create("App");
    // MApp applies its settings when it wakes. On an active object that would happen inside
    // addComponent, before the fields below are set.
    object->setActive(false);
    auto* app = object->addComponent<MApp>();
    app->m_FrameRate = 45;
    app->m_ShowLog = false;
    object->setActive(true);
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
    EXPECT_FALSE(Trace::enable);
    EXPECT_FALSE(engine::Log::enabled());
    EXPECT_TRUE(engine::Application::screenNeverSleeps());
    EXPECT_EQ(object->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(MApp::debug());
}

TEST_F(Framework, MGCachesValuesAsTextInTheStore) {
    // Nothing has been stored yet, so the default answers.
    EXPECT_EQ(MG::gold(), 0);
    MG::setGold(250);
    EXPECT_EQ(engine::KeyValueStore::shared().getString("gold"), "250");
    EXPECT_EQ(MG::gold(), 250);
    engine::KeyValueStore::shared().setString("gold", "999"); // behind the cache's back
    EXPECT_EQ(MG::gold(), 250) << "the cache answers";
    MG::SetValue<float>(1.5f, "ratio");
    EXPECT_FLOAT_EQ(MG::GetValue<float>("ratio", 0.0f).value, 1.5f);
    MG::SetValue<bool>(true, "flag");
    EXPECT_TRUE(MG::GetValue<bool>("flag", false).value);
    // A key that was never stored gives the default along with the key itself.
    auto detail = MG::GetValue<std::string>("name", "driver");
    EXPECT_EQ(detail.key, "name");
    EXPECT_EQ(detail.value, "driver");
    // This key has not been read before, so the text really comes from the store and not from the
    // cache. "abc" is no integer, so the default 7 is returned and the warning names the key.
    engine::KeyValueStore::shared().setString("broken", "abc");
    LogCapture log;
    EXPECT_EQ(MG::GetValue<int>("broken", 7).value, 7);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "broken"));
}

class SceneLoading : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        // Runs when the scene is loaded, not here, so loader and carried stay null until a test
        // has loaded Flash. It captures the fixture to hand both of them over.
        engine::SceneManager::registerScene("Flash", [this](engine::Scene&) {
            GameObject* screen = GameObject::create("Loading");
            // Keeps the loader from waking before its scene name, bar, version text and carried
            // objects are in place.
            screen->setActive(false);
            loader = screen->addComponent<MSceneLoad>();
            loader->m_GameSceneName = "MenuScene";
            loader->m_Bar = screen->addComponent<engine::FillBar>();
            loader->m_Version = screen->addComponent<engine::Text>();
            carried = GameObject::create("carried");
            loader->m_PassToNextSceneGOs.push_back(carried);
            screen->setActive(true);
        });
        engine::SceneManager::registerScene(
            "MenuScene", [](engine::Scene&) { GameObject::create("Menu"); }, 0.5f);
        GameObject* app = GameObject::create("App");
        app->setActive(false);
        app->addComponent<MApp>()->m_Debug = false;
        app->setActive(true);
    }
    MSceneLoad* loader = nullptr;
    GameObject* carried = nullptr;
};

TEST_F(SceneLoading, TheBarReachesOneOnlyAfterTheSceneLoadedAndActivationWaitsForIt) {
    engine::SceneManager::loadScene("Flash");
    step();
    ASSERT_NE(loader, nullptr);
    // The loader goes away with its scene while the loop below still runs. The handle then tests
    // false, where the plain pointer would be left dangling.
    engine::Handle<MSceneLoad> screen = loader;
    float barBeforeLoaded = 0.0f;
    bool activatedEarly = false;
    bool sawNinety = false;
    // Normally ends when the start-up scene has been unloaded. The limit turns a load that never
    // finishes into a failed check instead of an endless test.
    for (int frame = 0; frame < 1000 && engine::SceneManager::getSceneByName("Flash") != nullptr; ++frame) {
        // Fetched anew every frame, since there is no operation until the load has begun.
        std::shared_ptr<engine::AsyncOperation> op = MSceneManager::Instance()->m_Async;
        if (op && op->progress() >= 0.9f) {
            sawNinety = true;
        }
        // Samples the bar only up to the frame in which progress first reaches 0.9. The flag is
        // set just above, so that frame is already left out.
        if (screen && !sawNinety) {
            barBeforeLoaded = std::max(barBeforeLoaded, screen->m_Bar->value());
        }
        // A finished operation means the scene has been activated, which must not happen while the
        // bar still shows less than 0.98.
        if (screen && op && op->isDone() && screen->m_Bar->value() < 0.98f) {
            activatedEarly = true;
        }
        step();
    }
    EXPECT_TRUE(sawNinety);
    EXPECT_LT(barBeforeLoaded, 0.9f);
    EXPECT_FALSE(activatedEarly);
    ASSERT_NE(engine::SceneManager::activeScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "MenuScene");
    EXPECT_EQ(engine::SceneManager::getSceneByName("Flash"), nullptr) << "the start-up scene is unloaded";
    // Belonged to the start-up scene, and would have gone with it had it not been listed in
    // m_PassToNextSceneGOs.
    EXPECT_EQ(carried->scene()->name(), "MenuScene") << "carried over into the new scene";
    EXPECT_NE(GameObject::find("Menu"), nullptr);
    EXPECT_FALSE(MSceneManager::Instance()->m_IsLoading);
}

TEST_F(SceneLoading, ALoadDuringALoadIsRefused) {
    LogCapture log;
    MSceneManager* manager = MSceneManager::Instance();
    manager->Load("MenuScene", engine::LoadSceneMode::Additive, true);
    // No step lies between the two calls, so the first load is still under way and the second is
    // turned away with a warning.
    manager->Load("MenuScene", engine::LoadSceneMode::Additive, true);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "正在加载场景，不能加载新的场景"));
    manager->RemoveLowFPSCoroutine();
    // A synchronous load frees the loader again.
    manager->Load("MenuScene", engine::LoadSceneMode::Additive, false);
    // Clear as soon as the synchronous call returns, without a step.
    EXPECT_FALSE(manager->m_IsLoading);
    step();
    EXPECT_NE(GameObject::find("Menu"), nullptr);
}

TEST_F(SceneLoading, ALoadOfAnUnknownSceneFreesTheLoader) {
    MSceneManager* manager = MSceneManager::Instance();
    manager->Load("Nowhere", engine::LoadSceneMode::Single, true);
    step();
    step();
    // Were the flag left set after a failed load, every later load would be refused as coming
    // during another.
    EXPECT_FALSE(manager->m_IsLoading);
}

} // namespace
