#pragma once
// The garage board with the boost and reward panels registered in a panel container of the
// test's own and the advertising root over a scripted host: panels are opened by name, their
// buttons pressed through the pointer, and the host answers video requests as told.

#include "GarageFixture.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/GameObject.h"
#include "garage/BoostPanels.h"
#include "platform/ads/FakeHost.h"
#include "ui/UIButton.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <memory>
#include <string>

namespace roadlet::testing {

class BoostPanelTest : public GarageTest {
public:
    // How a requested video ends.
    enum class Video { Watched, ClosedEarly, NoVideo };

    void TearDown() override {
        GarageTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }

    // The board screen with the panels and the advertising root, on whatever the test stored.
    void buildWithPanels() {
        UICanvas* ui = UICanvas::CreateUI();
        engine::GameObject::createUI("PanelContainer", &ui->gameObject()->transform())
            ->addComponent<UIPanelContainer>(boostPanels(), PanelShowType::cover);
        menu = buildBoardScreen(*ui);
        ASSERT_NE(menu, nullptr);
        board = menu->composeLogic;
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        frame();
        host->videoPlayable();
        frame();
    }
    void startOverWithPanels() {
        startOver();
        buildWithPanels();
    }

    // Opens a panel by name and lets it slide in.
    template <class T>
    T* open(const char* name) {
        T* panel = UIPanelManager::Show<T>(name);
        run(0.5f);
        return panel;
    }
    void press(UIButton* button) {
        ASSERT_NE(button, nullptr);
        tap(objectPoint(button->gameObject()));
    }
    // Presses a video button and answers the request.
    void pressForVideo(UIButton* button, Video video) {
        press(button);
        if (video == Video::Watched) {
            host->videoWatched();
        } else if (video == Video::ClosedEarly) {
            host->videoStart();
            host->videoClose();
        } else {
            host->videoError(3);
        }
        frame();
        frame();
    }
    static const char* failureTip(Video video) {
        return video == Video::ClosedEarly ? "VIDEO PLAY FAILURE!" : "NO AVAILABLE VIDEOS!";
    }
    static bool shown(const UIPanel* panel) {
        for (const UIPanelShow& s : UIPanelManager::m_PanelIsShown()) {
            if (s.panel.get() == panel) {
                return true;
            }
        }
        return false;
    }
    // Cars (not gift boxes) standing on the board.
    int carsOnBoard() const {
        int cars = 0;
        for (int row = 0; row < board->m_ComposeMapRow; ++row) {
            for (int column = 0; column < board->m_ComposeMapColumn; ++column) {
                cars += levelAt(row, column) > 0;
            }
        }
        return cars;
    }
    static int videosCounted() { return G::getTaskDailyState()[G::TASK_DAILY_LOOKAD].curFinishTargetNum; }
    static void setDiamonds(int diamonds) { G::player.setDiamond(diamonds); }

    std::shared_ptr<FakeHost> host;
};

} // namespace roadlet::testing
