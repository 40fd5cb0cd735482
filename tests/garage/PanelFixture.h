#pragma once
// The garage board with the shop and the task panel registered in a panel container of their own,
// and the advertising root over a scripted host when a test asks for it.

#include "GarageFixture.h"

#include "ads/MobileManager.h"
#include "ads/TarvoAds.h"
#include "bridge/BridgeImplementations.h"
#include "bridge/Loom.h"
#include "engine/ListView.h"
#include "garage/ShopPanels.h"
#include "platform/ads/FakeHost.h"
#include "ui/UIButton.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"

#include <memory>
#include <string>

namespace roadlet::testing {

class PanelTest : public GarageTest {
protected:
    void TearDown() override {
        GarageTest::TearDown();
        Loom::resetToStartup();
        BridgeImplementations::use(BridgeImplementations::defaults());
    }

    // The board screen with the two panels registered.
    void buildWithPanels() {
        UICanvas* ui = UICanvas::CreateUI();
        std::vector<UIPanelDetail> panels;
        addShopPanelDetails(panels);
        engine::GameObject::createUI("PanelContainer", &ui->gameObject()->transform())
            ->addComponent<UIPanelContainer>(std::move(panels), PanelShowType::cover);
        menu = buildBoardScreen(*ui);
        ASSERT_NE(menu, nullptr);
        board = menu->composeLogic;
        frame();
    }

    // Opens a panel and lets it slide in.
    template <class T>
    T* open(const char* name) {
        T* panel = UIPanelManager::Show<T>(name);
        run(0.6f);
        return panel;
    }
    void close(UIPanel* panel) {
        panel->ClosePanel(nullptr);
        run(0.6f);
    }

    // The advertising root over a scripted host, as the game's first scene makes it; `playable`:
    // the host has a video ready.
    void startAds(bool playable) {
        Loom::resetToStartup();
        host = std::make_shared<FakeHost>();
        BridgeImplementations::use(fakeHostBridges(host));
        Loom::Current();
        MobileManager::RegisterTemplates();
        engine::GameObject::create("TarvoAds")->addComponent<TarvoAds>();
        frame();
        if (playable) {
            host->videoPlayable();
            frame();
        }
    }
    // How the host ends the video a panel asked for.
    enum class Video { Watched, Closed, None, NoAdvertising };
    void answerVideo(Video how) {
        if (how == Video::Watched) {
            host->videoWatched();
        } else if (how == Video::Closed) {
            host->videoStart();
            host->videoClose();
        }
        frame();
        frame();
    }
    // Starts the ads for a case: playable for watched and closed, none for no video, nothing at all
    // for no advertising.
    void startAdsFor(Video how) {
        if (how != Video::NoAdvertising) {
            startAds(how == Video::Watched || how == Video::Closed);
        }
    }

    template <class Item>
    static Item* shownRow(engine::ListView* list, int index) {
        engine::GameObject* row = list->shownItem(index);
        return row != nullptr ? row->getComponent<Item>() : nullptr;
    }
    static bool shown(const engine::Component* c) {
        return c != nullptr && c->gameObject()->activeInHierarchy();
    }
    static bool shown(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    void tapButton(const UIButton* button) { tap(objectPoint(button->gameObject())); }

    std::shared_ptr<FakeHost> host;
};

} // namespace roadlet::testing
