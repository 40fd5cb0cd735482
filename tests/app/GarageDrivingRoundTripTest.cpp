// The way between the modes as a player takes it: the game opens on a driving level, the driving
// menu's garage button leads home, the garage's play button back into the level and home again; the
// promotional video strip of the driving menu stays behind when the garage shows.

#include "GameSession.h"

#include "engine/GameObject.h"

namespace {

class GarageDrivingRoundTrip : public roadlet::testing::GameSession {};

TEST_F(GarageDrivingRoundTrip, PlayHomeAndPlayAgain) {
    startGame("MenuScene", 3);
    // The game opens on the level the player reached, waiting for the first touch.
    ASSERT_EQ(runner->runText(R"(
        wait 2.5
        expect scenes.active == RoadletScene
        expect driving.prepareToStart == true
        expect driving.hud.menuButtons == true
        expect driving.timeScale == 1
    )"),
              0)
        << runner->lastMessage();
    // The strip shows with the driving menu...
    EXPECT_NE(roadlet::engine::GameObject::find("Promo"), nullptr);

    ASSERT_EQ(runner->runText(R"(
        tap GarageButton
        wait 2
        expect scenes.active == MenuScene
        expect scenes.loaded.0 == MenuScene
    )"),
              0)
        << runner->lastMessage();
    // ...and not over the garage's buy button.
    EXPECT_EQ(roadlet::engine::GameObject::find("Promo"), nullptr);
    EXPECT_NE(roadlet::engine::GameObject::find("BuyButton"), nullptr);

    EXPECT_EQ(runner->runText(R"(
        tap PlayButton
        wait 2.5
        expect scenes.active == RoadletScene
        expect driving.level == 0
        expect driving.timeScale == 1
        hold @360,500 3
        expect driving.raceStarted == true
    )"),
              0)
        << runner->lastMessage();
}

} // namespace
