// The driving screen's views standing in the scene hear what the driving mode does: the touch hint
// decides the first touch, the delivery bar gets its cells, the count-down its time.

#include "DrivingFixture.h"
#include "driving/DrivingHud.h"
#include "driving/UIStorage.h"
#include "driving/UITouchTutorial.h"
#include "driving/UI_CountTime.h"
#include "engine/UI.h"

namespace roadlet::testing {
namespace {

using HudWiring = DrivingTest;

TEST_F(HudWiring, TheTouchHintOfTheScreenDecidesTheFirstTouchAndTheBarsGetTheLevel) {
    build();
    engine::Transform* screen = game->graphicRaycaster()->transform();
    engine::GameObject* hintObject = engine::GameObject::createUI("TouchTutorial", screen);
    auto* hint = hintObject->addComponent<UITouchTutorial>();
    hintObject->getComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* storage = engine::GameObject::createUI("Storage", screen)->addComponent<UIStorage>();
    engine::GameObject* countObject = engine::GameObject::createUI("CountTime", screen);
    auto* count = countObject->addComponent<UI_CountTime>();
    count->m_CountTimeText =
        engine::GameObject::createUI("Text", &countObject->transform())->addComponent<engine::Text>();
    frames(1); // the views start hidden

    startLevel();
    EXPECT_TRUE(hint->isShowing());
    EXPECT_EQ(storage->m_StorageNum, 2);
    EXPECT_EQ(storage->currentStorageProgress(), 0);
    EXPECT_EQ(count->m_CountTimeText->text, "20");
    // The hint hidden by someone else: a touch is then no first touch.
    hintObject->setActive(false);
    pressRoad();
    EXPECT_TRUE(game->prepareToStart);
    releaseRoad();
    hint->Show();
    pressRoad();
    EXPECT_FALSE(game->prepareToStart);
    EXPECT_TRUE(level().m_StartRace);
    // The hint shrinks away and is gone; the count-down shows on its label.
    seconds(3.0f);
    EXPECT_FALSE(hint->isShowing());
    EXPECT_EQ(count->m_CountTimeText->text, "18");
}

} // namespace
} // namespace roadlet::testing
