// The switch from the garage into the driving mode and back.

#include "DrivingFixture.h"
#include "driving/Merge_Layer.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace roadlet::testing {
namespace {

// Fixture with two registered scenes: a garage holding its layer and the scene switcher, and the
// driving scene built by the same code as in the other tests. The garage is loaded at once. The
// tests then drive Manager_Scene through frames, since the driving scene loads over several of
// them.
class SceneSwitch : public DrivingTest {
public:
    void SetUp() override {
        DrivingTest::SetUp();
        // The garage as far as the switch sees it: its layer, and the scene switcher that lives there.
        engine::SceneManager::registerScene("MenuScene", [](engine::Scene&) {
            UICanvas* ui = UICanvas::CreateUI();
            ui->uiLayer->gameObject()->addComponent<Merge_Layer>();
            engine::GameObject::create("Manager_Scene")->addComponent<Manager_Scene>();
        });
        engine::SceneManager::registerScene(
            "RoadletScene", [](engine::Scene&) { DrivingScene::build(UICanvas::CreateUI()->canvas); }, 0.1f);
        // The switcher is created with this scene, so Manager_Scene::live() is of use to the tests
        // after this line.
        ASSERT_TRUE(engine::SceneManager::loadSceneNow("MenuScene"));
        frames(1);
    }

    static std::string activeScene() { return engine::SceneManager::activeScene()->name(); }
    static bool loaded(const char* name) {
        // A name not found gives null, which counts as not loaded, so this can be asked after a
        // scene has gone.
        engine::Scene* scene = engine::SceneManager::getSceneByName(name);
        return scene != nullptr && scene->isLoaded();
    }
};

TEST_F(SceneSwitch, IntoTheDrivingModeOnTopOfTheGarageAndBackWithTimeRunningAgain) {
    Manager_Scene* scenes = Manager_Scene::live();
    // Kept from before the switch, so the same garage object can be checked while it is hidden and
    // again when it is back.
    engine::GameObject* garage = Merge_Layer::Instance()->gameObject();
    bool called = false;
    scenes->ChangeScene(SceneType::game, [&] {
        called = true;
        scenes->StartGame();
    });
    frames(2);
    // The load is still under way after two frames. Until it is done the garage must stay visible
    // and the callback must wait.
    EXPECT_FALSE(called);
    EXPECT_TRUE(garage->activeSelf());
    // Waits at most 30 frames, so a load that does not finish fails the assertion below and does
    // not hang the test.
    for (int i = 0; i < 30 && !called; ++i) {
        frames(1);
    }
    ASSERT_TRUE(called);
    // The driving scene is loaded beside the garage and does not replace it; the garage's layer is
    // merely switched off.
    EXPECT_TRUE(loaded("MenuScene"));
    EXPECT_TRUE(loaded("RoadletScene"));
    EXPECT_EQ(activeScene(), "RoadletScene");
    EXPECT_TRUE(scenes->isGameScene);
    EXPECT_FALSE(garage->activeSelf());
    // A few frames for the new scene's managers to come up and prepare the first level.
    frames(3);
    ASSERT_NE(Manager_Level::live(), nullptr);
    EXPECT_TRUE(Manager_Game::live()->prepareToStart);
    EXPECT_EQ(level().levelData().title, "One");

    // Home from a paused driving mode: the driving scene goes, the garage shows, time runs.
    Manager_Game::live()->setPause(true);
    // Makes sure that time really stands still, or the return to 1 further down would prove
    // nothing.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Manager_Game::live()->OnQuitGame();
    frames(2);
    EXPECT_FALSE(loaded("RoadletScene"));
    EXPECT_EQ(activeScene(), "MenuScene");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(scenes->isGameScene);
    EXPECT_TRUE(garage->activeSelf());
    // The instance pointers must be cleared along with their scene, or the next visit would find
    // managers that are gone.
    EXPECT_EQ(Manager_Level::live(), nullptr);
    EXPECT_EQ(Player::Instance.get(), nullptr);

    // And in again: a fresh driving scene with fresh managers.
    scenes->ChangeScene(SceneType::game);
    // No callback is passed this time, so the wait is on isGameScene.
    for (int i = 0; i < 30 && !scenes->isGameScene; ++i) {
        frames(1);
    }
    ASSERT_TRUE(scenes->isGameScene);
    frames(3);
    ASSERT_NE(Manager_Level::live(), nullptr);
    EXPECT_TRUE(Manager_Game::live()->prepareToStart);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneSwitch, ASecondCallWhileTheDrivingModeLoadsOrPlaysChangesNothing) {
    Manager_Scene* scenes = Manager_Scene::live();
    int starts = 0;
    // Counts its runs, so a callback taken from an ignored call would show.
    auto start = [&] {
        ++starts;
        scenes->StartGame();
    };
    scenes->ChangeScene(SceneType::game, start);
    scenes->ChangeScene(SceneType::game, start);
    frames(1);
    // Third request, a frame into the load. The two before it came in the same frame, and the one
    // after the wait comes while the driving mode is already open.
    scenes->ChangeScene(SceneType::game, start);
    for (int i = 0; i < 30 && !scenes->isGameScene; ++i) {
        frames(1);
    }
    ASSERT_TRUE(scenes->isGameScene);
    scenes->ChangeScene(SceneType::game, start);
    // As many frames as a load is given above, so a second one started by mistake would have time
    // to appear.
    frames(30);
    EXPECT_EQ(starts, 1);
    int drivingScenes = 0;
    // Goes through all scenes, because a lookup by name gives one scene and would not reveal a
    // duplicate.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        drivingScenes += engine::SceneManager::getSceneAt(i)->name() == "RoadletScene" ? 1 : 0;
    }
    EXPECT_EQ(drivingScenes, 1);

    // Home and in again still works.
    Manager_Game::live()->OnQuitGame();
    frames(2);
    EXPECT_FALSE(loaded("RoadletScene"));
    scenes->ChangeScene(SceneType::game, start);
    for (int i = 0; i < 30 && !scenes->isGameScene; ++i) {
        frames(1);
    }
    EXPECT_TRUE(scenes->isGameScene);
    // One more run for the second visit: leaving the driving mode opens the way for a new request.
    EXPECT_EQ(starts, 2);
}

} // namespace
} // namespace roadlet::testing
