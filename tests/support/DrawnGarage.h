#pragma once
// The garage as a player's device draws it, for the drawn-frame benchmarks and allocation checks: a
// full 12-cell board (cars of several levels and two gift boxes), the floating gift drifting over
// it, the counters, buttons and showcase, and a reward panel opened through the panel system on top
// of it all, over its dimming cover. Each frame steps the game through the headless platform and
// draws it with the software renderer at 720 x 1280 (the platform's own drawing, not skipped).
//
// Header-only: it needs the garage, which the shared test-support library does not link.

#include "core/ProcessReset.h"
#include "engine/CalendarClock.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "garage/BoardScreen.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/GarageArt.h"
#include "garage/Menu.h"
#include "garage/Model_GiftAddEle.h"
#include "garage/Model_GiftRandom.h"
#include "state/DictManger.h"
#include "state/G.h"
#include "ui/UICanvas.h"
#include "ui/UIPanelContainer.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPanelSelfBase.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace roadlet::testing {

class DrawnGarage {
public:
    static constexpr const char* kPanelName = "rewardPanel";
    static constexpr float kFrameTime = 1.0f / 45.0f;
    static constexpr std::uint32_t kSeed = 20261222u;

    // Builds the screen, opens the panel and runs `settleFrames` drawn frames (the panel has slid
    // in after the first 30 or so). Throws when the design tables or the renderer are missing.
    explicit DrawnGarage(const std::filesystem::path& assets, int settleFrames = 60) {
        resetProcessState();
        engine::Random::shared().initState(kSeed);
        m_Clock =
            std::make_shared<engine::ManualCalendarClock>(*engine::parseLocalDateTime("2026-12-22 10:00:00"));
        engine::CalendarClock::setCurrent(m_Clock);
        engine::KeyValueStore::setShared(engine::KeyValueStore::openInMemory());
        engine::Resources::setRoot(assets);
        if (!DictManger::loadFromFolder(assets)) {
            throw std::runtime_error("the design tables are missing");
        }
        G::resetToStartup();
        saveFullBoard();

        engine::PlatformConfig config;
        config.headless = true;
        config.audio = false;
        config.fixedFrameTime = kFrameTime;
        m_Platform = std::make_unique<engine::Platform>(config);
        if (!m_Platform->start()) {
            throw std::runtime_error("the headless platform did not start");
        }
        engine::Engine::current().setCommitStoreEachFrame(true);

        UICanvas* ui = UICanvas::CreateUI();
        std::vector<UIPanelDetail> panels(1);
        panels[0].panelName = kPanelName;
        panels[0].panel = rewardPanelTemplate();
        engine::GameObject::createUI("PanelContainer", &ui->gameObject()->transform())
            ->addComponent<UIPanelContainer>(std::move(panels), PanelShowType::cover);
        m_Menu = buildBoardScreen(*ui);
        if (m_Menu == nullptr) {
            throw std::runtime_error("the board screen did not build");
        }
        frame();
        // Two gift boxes fall into the free cells and wobble from then on. They stay shut (in the
        // game they open by themselves after a few seconds), so every frame draws them.
        board().addElementGift();
        board().addElementGift();
        std::vector<Model_GiftAddEle*> boxes;
        board().m_SelfUI->gameObject()->getComponentsInChildren(boxes);
        for (Model_GiftAddEle* box : boxes) {
            box->CancelInvoke();
        }
        if (UIPanelManager::Show<UIPanelSelfBase>(kPanelName) == nullptr) {
            throw std::runtime_error("the reward panel did not open");
        }
        for (int i = 0; i < settleFrames; ++i) {
            frame();
        }
    }
    ~DrawnGarage() {
        m_Platform.reset();
        resetProcessState();
    }
    DrawnGarage(const DrawnGarage&) = delete;
    DrawnGarage& operator=(const DrawnGarage&) = delete;

    // One frame of the game, drawn.
    void frame() {
        step();
        m_Platform->drawNow();
    }
    // One frame of the game, not drawn yet (for callers that draw it their own way).
    void step() {
        m_Clock->advanceSeconds(kFrameTime);
        m_Platform->frame();
        keepGiftDrifting();
    }

    engine::Platform& platform() { return *m_Platform; }
    engine::Renderer& renderer() { return m_Platform->renderer(); }
    ComposeHandleLayer& board() { return *m_Menu->composeLogic; }
    // The floating gift on the board now, or null.
    Model_GiftRandom* floatingGift() const {
        Model_GiftRandom* gift = m_Gift.get();
        return gift != nullptr && gift->gameObject()->activeInHierarchy() ? gift : nullptr;
    }
    // Gift boxes on the board now.
    int giftBoxes() {
        std::vector<Model_GiftAddEle*> boxes;
        board().m_SelfUI->gameObject()->getComponentsInChildren(boxes);
        return static_cast<int>(boxes.size());
    }

private:
    // Level 9 owns all 12 cells: ten cars of levels 3 to 22 and two free cells for the gift boxes.
    static void saveFullBoard() {
        engine::KeyValueStore& store = engine::KeyValueStore::shared();
        store.setInt("save-id-playerExp", DictManger::m_PlayerDict.data[7].exp);
        std::string record;
        for (int i = 0; i < 12; ++i) {
            if (i == 5 || i == 10) {
                continue;
            }
            record += (record.empty() ? "" : "|") + std::to_string(i / 4) + "," + std::to_string(i % 4) +
                      "," + std::to_string(3 + (i * 7) % 20);
        }
        store.setString(G::KEY_COMPOSE_ELEMENT_DATA, record);
        store.setInt(G::KEY_NEED_SHOW_NEWBIE_GUIDE, G::GUIDE_FINISHED);
    }

    // A framed reward window: header ribbon and title, a line of text, a coin and an amount, a claim
    // button with its label.
    static engine::Prefab rewardPanelTemplate() {
        return engine::Prefab{
            kPanelName, true, true, [](engine::GameObject& root) {
                using engine::Color;
                root.rectTransform()->setSizeDelta({600, 520});
                uiPicture(&root, "ui/panel_bg");
                engine::GameObject* header = uiNode(&root.transform(), "Header", {0, 250}, {440, 100});
                uiPicture(header, "ui/panel_header");
                uiLabel(uiNode(&header->transform(), "Title", {0, 8}, {380, 70}), 48, Color::white(), 3.0f)
                    ->text = "WELL DONE!";
                uiLabel(uiNode(&root.transform(), "Body", {0, 60}, {500, 60}), 36, Color::hex(kGarageInk),
                        0.0f)
                    ->text = "Your delivery arrived on time.";
                uiPicture(uiNode(&root.transform(), "Coin", {-60, -40}, {72, 72}), "ui/icon_gold");
                uiLabel(uiNode(&root.transform(), "Amount", {40, -40}, {160, 60}), 44, Color::hex(0xe76f51),
                        0.0f)
                    ->text = "123.45k";
                engine::GameObject* claim = uiNode(&root.transform(), "Claim", {0, -170}, {260, 100});
                uiPicture(claim, "ui/button_green", true);
                uiLabel(uiNode(&claim->transform(), "Label", {0, 6}, {230, 70}), 38, Color::white(), 2.0f)
                    ->text = "CLAIM";
                root.addComponent<UIPanelSelfBase>();
            }};
    }

    // The floating gift leaves after 30 s; a new one sets off at once, so one always drifts.
    void keepGiftDrifting() {
        if (floatingGift() != nullptr) {
            return;
        }
        ComposeHandleLayer& b = board();
        b.showRandomGift();
        const auto& pieces = b.m_SelfUI->children();
        Model_GiftRandom* gift =
            pieces.empty() ? nullptr : pieces.back()->gameObject()->getComponent<Model_GiftRandom>();
        m_Gift = engine::Handle<Model_GiftRandom>(gift);
    }

    std::shared_ptr<engine::ManualCalendarClock> m_Clock;
    std::unique_ptr<engine::Platform> m_Platform;
    Menu* m_Menu = nullptr;
    engine::Handle<Model_GiftRandom> m_Gift;
};

} // namespace roadlet::testing
