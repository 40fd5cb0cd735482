// The start-up scene: the loading screen fills its bar, hands over to the garage and goes; the
// application settings stay for the whole run.

#include "GameSession.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

class StartUp : public roadlet::testing::GameSession {
protected:
    void SetUp() override { startGame("StartScene", 3); }
};

TEST_F(StartUp, TheLoadingScreenLeadsThroughTheGarageIntoTheFirstLevel) {
    // The waits add up: at 2 s the start-up scene is still active with its bar past 0.2, and by 10
    // s the level is active with the garage loaded beside it. The garage button then unloads the
    // level, so slot 1 of the loaded scenes is gone.
    EXPECT_EQ(runner->runText(R"(
        expect scenes.active == StartScene
        expect loading.bar < 0.9
        wait 2
        expect scenes.active == StartScene
        expect loading.bar > 0.2
        wait 8
        expect scenes.active == RoadletScene
        expect scenes.loaded.0 == MenuScene
        expect scenes.loaded.1 == RoadletScene
        expect loading missing
        expect driving.prepareToStart == true
        expect board.shown == false
        tap GarageButton
        wait 1.5
        expect scenes.active == MenuScene
        expect scenes.loaded.1 missing
        expect board.cars == 1
        tap BuyButton
        expect board.cars == 2
    )"),
              0)
        << runner->lastMessage();
    using roadlet::engine::GameObject;
    // Looked for only after the script has left the start-up scene; a null stops the test before
    // the object's scene is read.
    GameObject* settings = GameObject::find("MApp");
    ASSERT_NE(settings, nullptr) << "the application settings outlive the start-up scene";
    EXPECT_EQ(settings->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::find("LoadingScreen"), nullptr);
}

} // namespace
